// Loading one admission whole: clsHalvoran::Search("A7") through the procedures against the
// same SELECTs on raw prepared statements.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <halvoran/halvoran.hpp>

#include "support/raw_admission.hpp"
#include "support/sample_database.hpp"

namespace halvoran::bench {
namespace {

// Measures loading one admission by three routes: the library's Search, the raw loader, and the
// raw loader inside an explicit transaction. Databases, connections and statements are set up
// before the timed loops. The library run is checked afterwards by loading the admission once more
// through RawAdmissionLoader and comparing selected fields; the two raw runs check only for
// payments and two surgeons.
const std::string Admission = "A7";

// Both sides must have read the same admission, or the comparison means nothing.
std::string difference(clsHalvoran& record, const RawAdmission& raw) {
    // Index 5 is the sixth column of the loader's patient query, the full name; it moves if
    // columns are put in before it.
    if (record.CompleteName() != raw.patient[5]) return "patient name";
    if (record.Payments()->ItemPayment()->Count() != static_cast<int32_t>(raw.payments.size()))
        return "payment count";
    if (record.Payments()->TotalPayments() != raw.totalPayments) return "payment total";
    if (record.Doctors()->Surgeon()->Count() != static_cast<int32_t>(raw.surgeons.size()))
        return "surgeon count";
    if (record.Diagnosis()->FinalDiagnosis()->Count() !=
        static_cast<int32_t>(raw.finalDiagnoses.size()))
        return "final diagnosis count";
    // The empty test comes first, because a member who was not found leaves no element 1 to read.
    if (raw.member.empty() || record.Member()->CompleteName() != raw.member[1])
        return "member name";
    if (record.Member()->Employer()->EmployerName() != raw.employerName) return "employer name";
    // An empty text means that no difference was found.
    return {};
}

void SearchLibrary(benchmark::State& state) {
    SampleDatabase sample;
    auto record = std::make_shared<clsHalvoran>();
    record->InitConnection(sample.connectionString());
    for (auto _ : state) {
        benchmark::DoNotOptimize(record->Search(Admission));
    }
    // Runs after the timing has ended, so the reference load does not count; the record still
    // holds the last Search.
    RawDatabase db(sample.path());
    RawAdmission raw;
    RawAdmissionLoader(db.get()).load(Admission, raw);
    if (const auto what = difference(*record, raw); !what.empty()) {
        state.SkipWithError(("the two sides read a different " + what).c_str());
    }
}

void SearchRawSqlite(benchmark::State& state) {
    SampleDatabase sample;
    RawDatabase db(sample.path());
    // The constructor prepares all the queries, so the loop pays only for running them.
    RawAdmissionLoader loader(db.get());
    RawAdmission admission;
    for (auto _ : state) {
        benchmark::DoNotOptimize(loader.load(Admission, admission));
    }
    if (admission.payments.empty() || admission.surgeons.size() != 2) {
        state.SkipWithError("the raw side did not read the sample admission");
    }
}

// The same reads inside one read transaction: the file's lock is taken once, not per query.
void SearchRawSqliteOneTransaction(benchmark::State& state) {
    SampleDatabase sample;
    RawDatabase db(sample.path());
    RawAdmissionLoader loader(db.get());
    // Prepared ahead like the loader's queries, so the loop does not parse BEGIN and COMMIT again.
    RawStatement begin(db.get(), "BEGIN");
    RawStatement commit(db.get(), "COMMIT");
    RawAdmission admission;
    for (auto _ : state) {
        // One step runs the whole statement, and the reset makes it ready for the next pass.
        begin.step();
        begin.reset();
        benchmark::DoNotOptimize(loader.load(Admission, admission));
        // load has reset each statement it stepped by the time it returns, so none of its reads is
        // still open at the commit.
        commit.step();
        commit.reset();
    }
    if (admission.payments.empty() || admission.surgeons.size() != 2) {
        state.SkipWithError("the raw side did not read the sample admission");
    }
}

BENCHMARK(SearchLibrary)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
BENCHMARK(SearchRawSqlite)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
BENCHMARK(SearchRawSqliteOneTransaction)->Unit(benchmark::kMicrosecond)->MinTime(0.2);

}  // namespace
}  // namespace halvoran::bench
