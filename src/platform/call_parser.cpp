// The strict reader of call texts. It walks the text once, left to right, and refuses at the
// first character that does not fit; the refusal names that character's position and quotes
// a short excerpt from there, never the whole text (call texts carry patients' data).
#include "platform/call_parser.hpp"
#include "platform/ascii_case.hpp"

#include <cstddef>
#include <string>

#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>

namespace halvoran::db {
namespace {

constexpr const char* kSource = "Call text";
// The longest excerpt of the text that a refusal quotes.
constexpr std::size_t kExcerptLength = 40;

bool isIdentifierStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool isIdentifierChar(char c) {
    return isIdentifierStart(c) || (c >= '0' && c <= '9');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// UTF-8 continuation bytes have the bit pattern 10xxxxxx, so masking the top two bits identifies
// them.
bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The one-based position of the character at byte offset `at`, counting UTF-8 characters.
std::size_t characterPosition(std::string_view text, std::size_t at) {
    // Counts the bytes before `at` that start a character. With a two-byte letter in front, byte
    // offset 2 gives position 2, not 3.
    std::size_t position = 1;
    for (std::size_t i = 0; i < at && i < text.size(); ++i) {
        if (!isContinuationByte(text[i])) ++position;
    }
    return position;
}

// Up to kExcerptLength bytes from `at`, cut on a character boundary, control characters shown
// as escapes so that the message stays on one line.
std::string excerpt(std::string_view text, std::size_t at) {
    std::size_t end = at + kExcerptLength;
    // When the text is cut, `end` is a valid index, so the loop below may read `text[end]`. It
    // steps back while that byte continues a character: if a two-byte character fills bytes 39 and
    // 40 of the excerpt, the end moves from 40 to 39 and the character is left out whole.
    bool cut = end < text.size();
    if (!cut) {
        end = text.size();
    } else {
        while (end > at && isContinuationByte(text[end])) --end;
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = at; i < end; ++i) {
        // Unsigned, because a plain `char` may be negative for UTF-8 bytes; these would then pass
        // the test for control characters and give a wrong index into `kHex`.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        } else {
            out += static_cast<char>(c);
        }
    }
    if (cut) out += "...";
    return out;
}

// A single-use cursor over the text. `at_` only moves forward, and each reading method leaves it
// on the first character it did not consume, which is where the next method starts and where
// `refuse` points.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // Reads catalog, separator, procedure and then the optional arguments. For `Cat..Proc 'a',5`
    // it yields Cat, Proc and the arguments a and 5. Without `allowArguments`, anything after the
    // procedure name is refused, even a single blank.
    ParsedCall read(bool allowArguments) {
        if (text_.empty()) refuseText("the text is empty");
        ParsedCall call;
        call.catalog = identifier("a catalog name");
        expectSeparator();
        call.procedure = identifier("a procedure name after \"..\"");
        if (atEnd()) return call;
        if (!allowArguments) {
            refuse("expected the end of the procedure name");
        }
        if (peek() != ' ') refuse("expected one blank before the arguments or the end of the text");
        ++at_;
        if (atEnd()) refuse("expected an argument after the blank; the argument list is empty");
        // Leaves only by returning after an argument or by a refusal, so a trailing comma is never
        // accepted. Blanks around a comma are refused too, since neither the comma test nor
        // `argument` skips them.
        for (;;) {
            call.arguments.push_back(argument());
            if (atEnd()) return call;
            if (peek() != ',') refuse("expected a comma or the end of the text after an argument");
            ++at_;
            if (atEnd()) refuse("expected an argument after the comma");
        }
    }

private:
    bool atEnd() const { return at_ >= text_.size(); }
    // Does no bounds check: callers must have ruled out `atEnd` first.
    char peek() const { return text_[at_]; }

    std::string identifier(const char* what) {
        if (atEnd() || !isIdentifierStart(peek())) refuse(std::string("expected ") + what);
        const std::size_t start = at_;
        while (!atEnd() && isIdentifierChar(peek())) ++at_;
        return std::string(text_.substr(start, at_ - start));
    }

    void expectSeparator() {
        // `substr` shortens its result near the end of the text, so a single dot or no text at all
        // compares unequal instead of reading past the end.
        if (text_.substr(at_, 2) != "..") {
            refuse("expected \"..\" between the catalog and the procedure name");
        }
        at_ += 2;
    }

    std::string argument() {
        // The first character decides the kind. A number such as `.5` is refused here because it
        // starts with neither a minus nor a digit.
        if (peek() == '\'') return literal();
        if (peek() == '-' || isDigit(peek())) return number();
        refuse("expected an argument: a literal between apostrophes or a number");
    }

    std::string literal() {
        // Kept so that an unclosed literal is reported where it opens, not at the end of the text
        // where the problem is noticed.
        const std::size_t opening = at_;
        ++at_;
        std::string value;
        for (;;) {
            if (atEnd()) {
                refuseAt(opening, "a literal has no closing apostrophe; it opens");
            }
            const char c = peek();
            ++at_;
            // An apostrophe ends the literal unless another follows at once; the pair stands for
            // one apostrophe. So `'O''Neil'` gives O'Neil, and `''` gives an empty argument.
            if (c != '\'') {
                value += c;
            } else if (!atEnd() && peek() == '\'') {
                value += '\'';
                ++at_;
            } else {
                return value;
            }
        }
    }

    std::string number() {
        const std::size_t start = at_;
        if (peek() == '-') ++at_;
        // At least one digit is needed on each side of a point: `-12.50` passes, while `-`, `-.5`
        // and `1.` are refused. The digits are returned as written, so leading and trailing zeros
        // survive.
        digits("expected a digit in the number");
        if (!atEnd() && peek() == '.') {
            ++at_;
            digits("expected a digit after the decimal point");
        }
        return std::string(text_.substr(start, at_ - start));
    }

    void digits(const char* message) {
        if (atEnd() || !isDigit(peek())) refuse(message);
        while (!atEnd() && isDigit(peek())) ++at_;
    }

    [[noreturn]] void refuse(const std::string& what) const { refuseAt(at_, what); }

    [[noreturn]] void refuseAt(std::size_t at, const std::string& what) const {
        std::string description = "The text is not a procedure call: " + what;
        // At the end of the text there is nothing to quote, so the message says so instead of
        // showing an empty excerpt.
        if (at >= text_.size()) {
            description += " at character " + std::to_string(characterPosition(text_, at)) +
                           " (the end of the text)";
        } else {
            description += " at character " + std::to_string(characterPosition(text_, at)) +
                           ", near \"" + excerpt(text_, at) + "\"";
        }
        throw Error(errc::CallRefused, kSource, description);
    }

    [[noreturn]] void refuseText(const std::string& what) const {
        throw Error(errc::CallRefused, kSource, "The text is not a procedure call: " + what);
    }

    // A view, not a copy: the caller's text must outlive the reader. The strings placed in
    // `ParsedCall` are copies and do not depend on it.
    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

ParsedCall parseCallText(std::string_view text) {
    return Reader(text).read(true);
}

ParsedCall parseProcedureName(std::string_view text) {
    return Reader(text).read(false);
}

void checkCatalog(const ParsedCall& call, const std::string& connectionCatalog) {
    // Letter case is ignored for ASCII letters only; other bytes must match exactly.
    if (detail::equalIgnoringCase(call.catalog, connectionCatalog)) return;
    throw Error(errc::CatalogMismatch, kSource,
                "The call names the catalog \"" + call.catalog +
                    "\", but the connection's catalog is \"" + connectionCatalog + "\"");
}

}  // namespace halvoran::db
