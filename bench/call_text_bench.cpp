// Call texts: building with frame::CallText (apostrophes doubled) and reading back with
// db::parseCallText, against a plain std::string concatenation that quotes nothing. The
// argument is the number of literals: 1 (a search), 7 (a saved computation), 110 (a posting).
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "frame/call_text.hpp"
#include "platform/call_parser.hpp"

namespace halvoran::bench {
namespace {

constexpr std::string_view Procedure = "Halvo_SavePostedData";
// Values as a claim gives them: numbers, names (one with an apostrophe), dates, flags, empty.
constexpr std::array<std::string_view, 8> Values = {
    "A7", "Dela Cruz", "O'Neil", "1500.25", "3/9/2011", "1", "", "22 Rizal Avenue"};

std::string_view value(std::size_t i) {
    return Values[i % Values.size()];
}

std::string build(std::size_t count) {
    frame::CallText call(Procedure);
    for (std::size_t i = 0; i < count; ++i) call.arg(value(i));
    return call.str();
}

void CallTextBuild(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(build(count));
    }
}

void CallTextBuildAndParse(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        const auto call = db::parseCallText(build(count));
        benchmark::DoNotOptimize(call.arguments.data());
    }
}

void PlainConcatenation(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        std::string text = "Halvoran..";
        text += Procedure;
        for (std::size_t i = 0; i < count; ++i) {
            text += i == 0 ? " '" : ",'";
            text += value(i);
            text += '\'';
        }
        benchmark::DoNotOptimize(text);
    }
}

BENCHMARK(CallTextBuild)->Arg(1)->Arg(7)->Arg(110);
BENCHMARK(CallTextBuildAndParse)->Arg(1)->Arg(7)->Arg(110);
BENCHMARK(PlainConcatenation)->Arg(1)->Arg(7)->Arg(110);

}  // namespace
}  // namespace halvoran::bench
