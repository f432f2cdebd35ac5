/*
 * Supplies what the keyed collections share: folding keys for comparison without regard to case,
 * reading an index as a position or a key, and raising the errors for a bad one. An index arrives
 * as a Variant; numbers are rounded to a whole position and texts are marked as keys. The error
 * functions build messages that name the collection and the member, with long keys shortened.
 * Nothing here holds state, so the functions can be called in any order.
 */
#include <halvoran/clinical/keyed_collection.hpp>

#include <cmath>
#include <limits>

#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>

namespace halvoran::collection_detail {
namespace {

// The lower-case partner of an upper-case letter of the Latin, Greek and Cyrillic alphabets;
// any other code point is its own.
char32_t lowerLetter(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c < 0xC0) return c;
    // In this range the lower case lies 0x20 higher. 0xD7 is the multiplication sign, not a
    // letter, and stays.
    if (c <= 0xDE) return c == 0xD7 ? c : c + 0x20;
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x130) return U'i';
        if (c == 0x178) return 0xFF;
        // Upper and lower case alternate here, but the parity changes by range: 0x100 pairs with
        // 0x101, while 0x139 pairs with 0x13A. The two exceptions above have partners outside the
        // pattern and must be tested first.
        const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        const bool evenUpper = (c <= 0x137 && c != 0x131) || (c >= 0x14A && c <= 0x177);
        if (oddUpper && c % 2 == 1) return c + 1;
        if (evenUpper && c % 2 == 0) return c + 1;
        return c;
    }
    // Covers the plain Greek capitals; 0x3A2 is unassigned. Accented Greek capitals lie below
    // 0x391 and come back unchanged.
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    // These Cyrillic capitals sit before the main block, so their partners are 0x50 away: 0x401
    // becomes 0x451.
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    return c;
}

// Writes one to three bytes, enough for code points up to 0xFFFF. For 0xE9 the bytes are 0xC0 | 3
// = 0xC3 and 0x80 | 0x29 = 0xA9.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

std::string quotedKey(const std::string& key) {
    constexpr std::size_t limit = 60;
    if (key.size() <= limit) return '"' + key + '"';
    // A cut must not split a character. If a two-byte character fills bytes 59 and 60, the cut
    // moves back from 60 to 59 and drops it whole.
    std::size_t cut = limit;
    while (cut > 0 && isContinuation(static_cast<unsigned char>(key[cut]))) --cut;
    return '"' + key.substr(0, cut) + "...\"";
}

std::string where(const char* collection, const char* member) {
    return std::string(collection) + '.' + member;
}

// A number rounded to the nearest whole position, halves to even; nothing fits past int64.
int64_t wholePosition(double value) {
    // NaN and the infinities have no whole position and would be undefined in the cast below, so
    // they give 0.
    if (!std::isfinite(value)) return 0;
    // Relies on the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(value);
    // The limit lies a little inside the int64 range, about 9.22e18, so the cast cannot overflow.
    if (rounded < -9.0e18 || rounded > 9.0e18) return 0;
    return static_cast<int64_t>(rounded);
}

// Rounds in integers, so no precision is lost through double.
int64_t wholePosition(Currency value) {
    const int64_t raw = value.raw();
    int64_t whole = raw / Currency::Scale;
    const int64_t rest = raw % Currency::Scale;
    const int64_t restSize = rest < 0 ? -rest : rest;
    constexpr int64_t half = Currency::Scale / 2;
    // Division cuts toward zero, so the step goes away from zero. 2.5 has whole 2, which is even,
    // and stays 2; 3.5 becomes 4; -3.5 has whole -3, which is odd, and becomes -4.
    if (restSize > half || (restSize == half && whole % 2 != 0)) whole += raw < 0 ? -1 : 1;
    return whole;
}

}  // namespace

// Gives the form in which keys can be compared without regard to case. The bytes C3 84 decode to
// 0xC4, fold to 0xE4 and are written as C3 A4. The result can be shorter than the key, because
// 0x130 takes two bytes and folds to a one-byte i.
std::string foldKey(const std::string& key) {
    std::string out;
    out.reserve(key.size());
    for (std::size_t i = 0; i < key.size();) {
        const auto b0 = static_cast<unsigned char>(key[i]);
        if (b0 < 0x80) {
            appendUtf8(out, lowerLetter(b0));
            ++i;
        } else if ((b0 & 0xE0) == 0xC0 && i + 1 < key.size() &&
                   isContinuation(static_cast<unsigned char>(key[i + 1]))) {
            const char32_t c =
                (char32_t(b0 & 0x1F) << 6) | (static_cast<unsigned char>(key[i + 1]) & 0x3F);
            // The bytes C1 81 would decode to 0x41, the letter A. Keeping them as they are stops
            // such a key from matching a plain "a".
            if (c < 0x80) {
                out.append(key, i, 2);  // an overlong form is kept as it stands
            } else {
                appendUtf8(out, lowerLetter(c));
            }
            i += 2;
        } else {
            // Bytes are copied one at a time, so a longer sequence passes through whole over
            // several rounds, and a broken or cut-off one is kept too.
            out += key[i];  // longer sequences hold no letters that fold here
            ++i;
        }
    }
    return out;
}

// The first member of the result says whether the index is a key. For a text it is true and the
// position 0 carries no meaning; the key itself stays in the Variant for the caller to read.
Index readIndex(const Variant& vntIndexKey, const char* collection, const char* member) {
    switch (vntIndexKey.type()) {
        case Variant::Type::Integer:
            return {false, vntIndexKey.toInteger()};
        case Variant::Type::Long:
            return {false, vntIndexKey.toLong()};
        case Variant::Type::Double:
            return {false, wholePosition(vntIndexKey.toDouble())};
        case Variant::Type::Currency:
            return {false, wholePosition(vntIndexKey.toCurrency())};
        case Variant::Type::Text:
            return {true, 0};
        // Types that are neither number nor text leave the switch and reach the throw below.
        default:
            break;
    }
    throw Error(errc::InvalidArgument, where(collection, member),
                "Invalid procedure call or argument: " + where(collection, member) +
                    " takes a position (a number) or a collection key (a text), not " +
                    vntIndexKey.typeName());
}

// Does not return. The count is reported beside the position, with "1 item" in the singular and "0
// items" or "2 items" otherwise.
void positionOutOfRange(const char* collection, const char* member, int64_t position,
                        std::size_t count) {
    throw Error(errc::SubscriptOutOfRange, where(collection, member),
                "Subscript out of range: " + where(collection, member) + " was given position " +
                    std::to_string(position) + ", but " + collection + " holds " +
                    std::to_string(count) + (count == 1 ? " item" : " items"));
}

// Shows the key as the caller wrote it, not folded, and shortened when it is over 60 bytes.
void keyNotFound(const char* collection, const char* member, const std::string& key) {
    throw Error(errc::InvalidArgument, where(collection, member),
                "Invalid procedure call or argument: " + where(collection, member) +
                    " was given the collection key " + quotedKey(key) + ", but no item of " +
                    collection + " has that key");
}

// Takes no member name, because the message always speaks of Add.
void keyInUse(const char* collection, const std::string& key) {
    throw Error(errc::DuplicateKey, where(collection, "Add"),
                "This key is already associated with an element of this collection: " +
                    where(collection, "Add") + " was given the collection key " + quotedKey(key) +
                    ", which " + collection +
                    " already holds (keys are compared without regard to case)");
}

}  // namespace halvoran::collection_detail
