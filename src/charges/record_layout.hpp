// How a charge record reads its row: each split's amounts through their properties, column by
// column, then the split's total from the amounts just stored.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include <halvoran/platform/currency.hpp>
#include <halvoran/platform/result_set.hpp>

namespace halvoran::charges {

// The splits in the order they are read and zeroed: actual, insurer, patient.
inline constexpr size_t Splits = 3;
inline constexpr std::array<const char*, Splits> SplitColumnPrefixes = {"Actual", "Hal", "Pat"};

template <class Record>
struct AmountProperty {
    Currency (Record::*get)() const;
    void (Record::*set)(Currency);
};

// A record's amount properties per split, each split's categories in column order.
template <class Record, size_t Categories>
struct RecordLayout {
    std::array<const char*, Categories> columnSuffixes;
    std::array<std::array<AmountProperty<Record>, Categories>, Splits> amounts;
    std::array<void (Record::*)(double), Splits> totals;
};

template <class Record, size_t Categories>
void zeroSplits(Record& record, const RecordLayout<Record, Categories>& layout) {
    for (size_t s = 0; s < Splits; ++s) {
        for (const auto& amount : layout.amounts[s]) (record.*amount.set)(Currency());
        (record.*layout.totals[s])(0.0);
    }
}

// A NULL or missing column, or a total beyond the currency range, fails where it occurs:
// what was stored before it stays stored.
template <class Record, size_t Categories>
void readSplits(Record& record, const RecordLayout<Record, Categories>& layout,
                const db::ResultSet& row) {
    for (size_t s = 0; s < Splits; ++s) {
        const auto& amounts = layout.amounts[s];
        for (size_t c = 0; c < Categories; ++c) {
            const auto column = std::string(SplitColumnPrefixes[s]) + layout.columnSuffixes[c];
            (record.*amounts[c].set)(row.field(column).toCurrency());
        }
        Currency total;
        for (const auto& amount : amounts) total += (record.*amount.get)();
        (record.*layout.totals[s])(total.toDouble());
    }
}

}  // namespace halvoran::charges
