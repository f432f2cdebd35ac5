// The strict reader of call texts: "Catalog..Name" then, after one blank, literals between
// apostrophes ('' inside) or bare numbers, joined by commas. Anything else is refused.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace halvoran::db {

struct ParsedCall {
    std::string catalog;
    std::string procedure;
    std::vector<std::string> arguments;  // literal values, apostrophes undoubled
};

// Fails with errc::CallRefused, naming the position, for any text that is not a call.
ParsedCall parseCallText(std::string_view text);
// A procedure command's text: "Catalog..Name" with nothing after it.
ParsedCall parseProcedureName(std::string_view text);
// Fails with errc::CatalogMismatch unless the call names the connection's catalog.
void checkCatalog(const ParsedCall& call, const std::string& connectionCatalog);

}  // namespace halvoran::db
