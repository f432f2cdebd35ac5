// Currency against plain int64 ten-thousandths: sums (Currency checks every addition for
// overflow), the decimal text form and reading it back. 1000 amounts per iteration.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <halvoran/platform/currency.hpp>

namespace halvoran::bench {
namespace {

constexpr std::size_t Count = 1000;

// Amounts between -1,000,000 and 1,000,000 with four decimals, the same on every run.
std::vector<int64_t> rawAmounts() {
    std::vector<int64_t> out;
    out.reserve(Count);
    // A fixed seed gives each caller the same sequence, so the Currency and int64 benchmarks work
    // on equal amounts. Unsigned arithmetic wraps by definition, which the generator relies on.
    uint64_t state = 0x2545F4914F6CDD1DULL;
    for (std::size_t i = 0; i < Count; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The low bits of this kind of generator repeat with short periods, so the value is drawn
        // from the high ones.
        out.push_back(static_cast<int64_t>(state >> 33) % 20'000'000'000LL - 10'000'000'000LL);
    }
    return out;
}

std::vector<Currency> currencyAmounts() {
    std::vector<Currency> out;
    for (int64_t raw : rawAmounts()) out.push_back(Currency::fromRaw(raw));
    return out;
}

// Both parse benchmarks read these texts, so they get identical input.
std::vector<std::string> amountTexts() {
    std::vector<std::string> out;
    for (const Currency& c : currencyAmounts()) out.push_back(c.toText());
    return out;
}

// The int64 side's text: whole part, a point and always four decimals.
std::string int64Text(int64_t raw) {
    // The longest text needs 21 characters: a sign, 15 whole digits, the point and four decimals.
    char buffer[32];
    char* at = buffer;
    // Negating in unsigned arithmetic also works for the smallest int64, whose negation would
    // overflow as a signed value.
    uint64_t magnitude = raw < 0 ? uint64_t{0} - static_cast<uint64_t>(raw) : raw;
    if (raw < 0) *at++ = '-';
    at = std::to_chars(at, buffer + sizeof buffer, magnitude / 10000).ptr;
    *at++ = '.';
    uint64_t decimals = magnitude % 10000;
    // Filled from the right so that leading zeros are kept: -12627500 splits into 1262 and 7500
    // and gives "-1262.7500", while 5 gives "0.0005".
    for (int i = 3; i >= 0; --i) {
        at[i] = static_cast<char>('0' + decimals % 10);
        decimals /= 10;
    }
    // at still points to the first decimal, so the end is four further on.
    return std::string(buffer, at + 4);
}

// Reads "[-]whole[.dddd]" without range checks or rounding.
int64_t int64FromText(std::string_view text) {
    // The sign is taken off separately because "-0.5" has a whole part of 0, which cannot carry
    // it.
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    int64_t whole = 0;
    const auto end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, whole);
    int64_t decimals = 0;
    int digits = 0;
    if (result.ptr != end && *result.ptr == '.') {
        for (const char* p = result.ptr + 1; p != end && digits < 4; ++p, ++digits) {
            decimals = decimals * 10 + (*p - '0');
        }
    }
    // Scales short decimals to ten-thousandths: "1262.75" reads 75 with two digits, becomes 7500,
    // and gives 1262 * 10000 + 7500 = 12627500.
    for (; digits < 4; ++digits) decimals *= 10;
    const int64_t magnitude = whole * 10000 + decimals;
    return negative ? -magnitude : magnitude;
}

void CurrencySum(benchmark::State& state) {
    // Prepared before the loop, so building the amounts is not timed.
    const auto amounts = currencyAmounts();
    for (auto _ : state) {
        Currency total;
        for (const Currency& c : amounts) {
            total += c;
            // Forces each running total to be produced; otherwise the compiler could merge or
            // vectorise the additions.
            benchmark::DoNotOptimize(total);
        }
    }
    // Each iteration handles Count amounts, so the reported rate is amounts per second, not passes
    // per second.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Count));
}

void Int64Sum(benchmark::State& state) {
    const auto amounts = rawAmounts();
    for (auto _ : state) {
        int64_t total = 0;
        for (int64_t raw : amounts) {
            total += raw;
            benchmark::DoNotOptimize(total);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Count));
}

// Adds an overflow check to the plain int64 sum, which helps separate the cost of checking from
// the cost of the Currency type.
void Int64CheckedSum(benchmark::State& state) {
    const auto amounts = rawAmounts();
    for (auto _ : state) {
        int64_t total = 0;
        for (int64_t raw : amounts) {
            // The builtin returns true when the sum does not fit. These amounts stay within 10^10
            // in magnitude, so 1000 of them reach at most 10^13 and the throw is not taken.
            if (__builtin_add_overflow(total, raw, &total)) throw std::overflow_error("sum");
            benchmark::DoNotOptimize(total);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Count));
}

void CurrencyToText(benchmark::State& state) {
    const auto amounts = currencyAmounts();
    for (auto _ : state) {
        // The time includes creating and destroying each returned string, as it does in
        // Int64ToText.
        for (const Currency& c : amounts) benchmark::DoNotOptimize(c.toText());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Count));
}

void Int64ToText(benchmark::State& state) {
    const auto amounts = rawAmounts();
    for (auto _ : state) {
        for (int64_t raw : amounts) benchmark::DoNotOptimize(int64Text(raw));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Count));
}

void CurrencyParse(benchmark::State& state) {
    const auto texts = amountTexts();
    for (auto _ : state) {
        for (const auto& text : texts) benchmark::DoNotOptimize(Currency::parse(text));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Count));
}

// int64FromText checks neither range nor syntax, so this is a lower reference point for
// CurrencyParse and not an equivalent parser.
void Int64Parse(benchmark::State& state) {
    const auto texts = amountTexts();
    for (auto _ : state) {
        for (const auto& text : texts) benchmark::DoNotOptimize(int64FromText(text));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Count));
}

BENCHMARK(CurrencySum);
BENCHMARK(Int64Sum);
BENCHMARK(Int64CheckedSum);
BENCHMARK(CurrencyToText);
BENCHMARK(Int64ToText);
BENCHMARK(CurrencyParse);
BENCHMARK(Int64Parse);

}  // namespace
}  // namespace halvoran::bench
