// The values a user types: dates (m/d/yyyy or yyyy-mm-dd) and amounts (plain decimals). Any
// other form is a usage error that names the option.
#pragma once

#include <string>

#include <halvoran/platform/currency.hpp>
#include <halvoran/platform/date.hpp>

namespace cli {

// A calendar date, at midnight.
halvoran::Date parseDate(const std::string& text, const std::string& what);

// Digits with an optional point and up to four decimals ("1500", "250.5"), exact.
halvoran::Currency parseAmount(const std::string& text, const std::string& what);

// The amount as the double that the library's calls take, refused when the call could not
// carry it exactly (more than 15 significant digits).
double exactDouble(halvoran::Currency amount, const std::string& what);

}  // namespace cli
