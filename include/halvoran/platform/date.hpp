// A date with time of day: days from 30 December 1899 00:00 as a double, the fraction the time.
#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace halvoran {

struct CivilTime {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0;
};

class Date {
public:
    constexpr Date() = default;
    constexpr explicit Date(double days) : value_(days) {}
    // A calendar date and time; fails with an overflow error outside years 100 to 9999.
    static Date fromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                          int second = 0);
    // Short date text (m/d/yyyy, optional h:mm:ss AM/PM) or ISO-8601 (yyyy-mm-dd[ hh:mm:ss]).
    static Date parse(std::string_view text);

    constexpr double value() const { return value_; }
    CivilTime civil() const;  // to the nearest second
    bool hasTime() const;     // time of day, to the nearest second, is not midnight

    // United States short date: m/d/yyyy, then a blank and h:mm:ss AM/PM when not midnight.
    std::string shortText() const;
    // The fixed form mm/dd/yyyy.
    std::string fixedText() const;
    // ISO-8601: yyyy-mm-dd, or yyyy-mm-dd hh:mm:ss when not midnight.
    std::string isoText() const;

    constexpr auto operator<=>(const Date&) const = default;

private:
    double value_ = 0.0;
};

}  // namespace halvoran
