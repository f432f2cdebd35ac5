// How every search fills a keyed collection: it empties it from the last position down, then
// adds one item per row with Key 1, 2, 3... (a 16-bit row counter) and no collection key.
#pragma once

#include <cstdint>

#include <halvoran/platform/variant.hpp>

namespace halvoran::clinical {

// Removes position Count, then Count - 1, down to 1, reaching the collection through
// `collection()` (the owner's property) at every step.
template <class Get>
void emptyFromLast(Get&& collection) {
    for (int32_t position = collection()->Count(); position >= 1; --position)
        collection()->Remove(Variant(position));
}

// The row number of a load, counted from 1 as a signed 16-bit integer.
class RowCounter {
public:
    explicit RowCounter(const char* collection) : collection_(collection) {}
    // The next row number; past 32767 an overflow error, before the row is read.
    int16_t next();

private:
    const char* collection_;
    int16_t row_ = 0;
};

}  // namespace halvoran::clinical
