// The call-text parser. Any text: db::parseCallText accepts it or refuses it with CallRefused,
// and a call it accepts, rebuilt from its parts with frame::CallText, reads back to the same
// parts. The same bytes read as parts (a procedure name and arguments) must build a text that
// the parser gives back unchanged.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>
#include <halvoran/platform/variant.hpp>

#include "check.hpp"
#include "frame/call_text.hpp"
#include "platform/call_parser.hpp"

namespace halvoran::fuzz {
namespace {

// Whether the text parses; a refusal must be CallRefused and quote only an excerpt.
bool tryParse(std::string_view text, bool withArguments, db::ParsedCall& out) {
    try {
        out = withArguments ? db::parseCallText(text) : db::parseProcedureName(text);
        return true;
    } catch (const Error& e) {
        check(e.number() == errc::CallRefused, "a refused call text fails with CallRefused");
        check(e.description().size() < 400, "a refusal quotes an excerpt, not the whole text");
        return false;
    }
}

db::ParsedCall reparse(const std::string& text) {
    db::ParsedCall call;
    check(tryParse(text, true, call), "a text built by CallText parses");
    return call;
}

void readThenRebuild(std::string_view text) {
    db::ParsedCall call;
    const bool accepted = tryParse(text, true, call);
    db::ParsedCall name;
    const bool nameAccepted = tryParse(text, false, name);
    check(nameAccepted == (accepted && call.arguments.empty()),
          "a procedure name alone parses exactly when it is a call without arguments");
    if (!accepted) return;
    if (nameAccepted) check(name.procedure == call.procedure, "both readers agree on the name");

    try {
        db::checkCatalog(call, std::string(frame::Catalog));
    } catch (const Error& e) {
        check(e.number() == errc::CatalogMismatch, "another catalog fails with CatalogMismatch");
    }

    frame::CallText rebuilt(call.procedure);
    for (const auto& argument : call.arguments) rebuilt.arg(argument);
    const db::ParsedCall again = reparse(rebuilt.str());
    check(again.catalog == frame::Catalog, "a rebuilt call names the Halvoran catalog");
    check(again.procedure == call.procedure, "a rebuilt call keeps the procedure");
    check(again.arguments == call.arguments, "a rebuilt call keeps every argument");
}

// A procedure name from arbitrary bytes: identifier characters only, starting with a letter.
std::string procedureName(const std::string& bytes) {
    std::string name = "Halvo_";
    for (char c : bytes) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '_') {
            name += c;
        }
    }
    return name;
}

void buildThenRead(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string procedure = procedureName(input.ConsumeRandomLengthString(32));
    frame::CallText call(procedure);
    std::vector<std::string> arguments;
    const int count = input.ConsumeIntegralInRange(0, 120);
    for (int i = 0; i < count && input.remaining_bytes() > 0; ++i) {
        if (input.ConsumeBool()) {
            // A bare number, as the posting and saving calls send their flags and counts.
            std::string number = text::integer(input.ConsumeIntegral<int64_t>());
            if (input.ConsumeBool())
                number += "." + std::to_string(input.ConsumeIntegral<uint16_t>());
            call.bare(number);
            arguments.push_back(number);
        } else {
            arguments.push_back(input.ConsumeRandomLengthString(64));
            call.arg(arguments.back());
        }
    }
    const db::ParsedCall read = reparse(call.str());
    check(read.procedure == procedure, "a built call reads back its procedure");
    check(read.arguments == arguments, "a built call reads back its arguments unchanged");
}

}  // namespace
}  // namespace halvoran::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    halvoran::fuzz::readThenRebuild(std::string_view(reinterpret_cast<const char*>(data), size));
    halvoran::fuzz::buildThenRead(data, size);
    return 0;
}
