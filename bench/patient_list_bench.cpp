// A patient list: ListInPatients("") read row by row, against the same query on a raw
// prepared statement. The argument is the number of in-patients added to the sample's.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <halvoran/halvoran.hpp>

#include "support/sample_database.hpp"

namespace halvoran::bench {
namespace {

// Times the same in-patient listing twice: once through the library's record and list objects,
// once on a prepared statement. Each benchmark builds its own sample database and adds the extra
// patients before the timed loop, so only querying and reading are measured. After the loop both
// compare the row count of the last pass with the expected one and mark the run as failed if it
// differs.
const std::vector<std::string> Columns = {"AdmNumber", "HospNumber", "PatientName", "PatientType",
                                          "CaseType",  "AdmDate",    "DcrDate",     "MemberNumber",
                                          "PostDate",  "TransDate",  "ClaimDate"};

// Halvo_PatientIPList's query, the view and the name test as they stand.
constexpr const char* InPatientsSql = R"(
SELECT AdmNumber, HospNumber, PatientName, PatientType, CaseType, AdmDate, DcrDate, MemberNumber,
       PostDate, TransDate, ClaimDate
FROM patient_list
WHERE PatientType = 'I' AND
      lower(substr(PatientName, 1, length(trim(?1)))) = lower(trim(?1))
ORDER BY PatientName, AdmNumber)";

// The sample has six in-patients.
constexpr int SampleInPatients = 6;

// The connection is opened once, outside the loop, and the same record serves all passes.
void ListInPatientsLibrary(benchmark::State& state) {
    SampleDatabase sample;
    addInPatients(sample.path(), static_cast<int>(state.range(0)));
    auto record = std::make_shared<clsHalvoran>();
    record->InitConnection(sample.connectionString());
    int rows = 0;
    for (auto _ : state) {
        auto list = record->ListInPatients();
        // Set back on each pass, so the check below sees one pass's rows and not the sum of all
        // passes.
        rows = 0;
        for (; !list->atEnd(); list->MoveNext()) {
            for (const auto& column : Columns) {
                const auto field = list->field(column);
                // A null becomes an empty string, which is also what RawStatement::text gives, so
                // both sides produce the same kind of value.
                benchmark::DoNotOptimize(field.isNull() ? std::string() : field.toText());
            }
            ++rows;
        }
    }
    // With the argument 500 this expects 6 + 500 = 506 rows.
    if (rows != SampleInPatients + state.range(0)) state.SkipWithError("unexpected row count");
    state.counters["rows"] = rows;
}

void ListInPatientsRawSqlite(benchmark::State& state) {
    SampleDatabase sample;
    addInPatients(sample.path(), static_cast<int>(state.range(0)));
    RawDatabase db(sample.path());
    RawStatement query(db.get(), InPatientsSql);
    // Lives outside the loop, so clear() keeps the outer vector's capacity; the rows and their
    // strings are built anew on each pass.
    std::vector<std::vector<std::string>> table;
    for (auto _ : state) {
        // Materialised like the library's client-side cursor, then read.
        table.clear();
        // Bound on each pass because reset() below also clears the bindings.
        query.bind(1, std::string());
        while (query.step()) {
            std::vector<std::string> row;
            row.reserve(Columns.size());
            for (int c = 0; c < query.columns(); ++c) row.push_back(query.text(c));
            table.push_back(std::move(row));
        }
        query.reset();
        for (const auto& row : table) {
            for (const auto& value : row) benchmark::DoNotOptimize(value.data());
        }
    }
    if (static_cast<long>(table.size()) != SampleInPatients + state.range(0)) {
        state.SkipWithError("unexpected row count");
    }
    state.counters["rows"] = static_cast<double>(table.size());
}

BENCHMARK(ListInPatientsLibrary)->Arg(0)->Arg(500)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
BENCHMARK(ListInPatientsRawSqlite)->Arg(0)->Arg(500)->Unit(benchmark::kMicrosecond)->MinTime(0.2);

}  // namespace
}  // namespace halvoran::bench
