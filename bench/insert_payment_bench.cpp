// Recording a payment: Payments::InsertPayment through Halvo_InsertPayment against the same
// two rows (the payment and its audit entry) inserted in one raw transaction. Each iteration
// records a new official receipt for A7; the file's journal and sync settings are SQLite's
// defaults on both sides, so both pay for a durable commit.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <halvoran/halvoran.hpp>

#include "support/sample_database.hpp"

namespace halvoran::bench {
namespace {

long long paymentCount(const std::string& path) {
    RawDatabase db(path);
    RawStatement count(db.get(), "SELECT count(*) FROM payment WHERE adm_number = 'A7'");
    count.step();
    return count.integer(0);
}

void InsertPaymentLibrary(benchmark::State& state) {
    SampleDatabase sample;
    auto record = std::make_shared<clsHalvoran>();
    record->InitConnection(sample.connectionString());
    auto payments = record->Payments();
    const Date paid = Date::fromCivil(2011, 3, 9, 13, 30, 0);
    long long receipt = 0;
    for (auto _ : state) {
        payments->InsertPayment("A7", 1500.25, paid, "R" + std::to_string(++receipt), "U1");
    }
    if (paymentCount(sample.path()) != 2 + receipt) state.SkipWithError("payments missing");
}

void InsertPaymentRawSqlite(benchmark::State& state) {
    SampleDatabase sample;
    RawDatabase db(sample.path());
    RawStatement begin(db.get(), "BEGIN");
    RawStatement commit(db.get(), "COMMIT");
    RawStatement payment(db.get(),
                         "INSERT INTO payment (adm_number, or_number, amount, date_paid, "
                         "recorded_by, recorded_at) VALUES (?1, ?2, ?3, ?4, ?5, "
                         "datetime('now', 'localtime'))");
    RawStatement audit(db.get(),
                       "INSERT INTO audit_log (at, user_id, action, adm_number, detail) "
                       "VALUES (datetime('now', 'localtime'), ?1, 'Halvo_InsertPayment', ?2, ?3)");
    long long receipt = 0;
    for (auto _ : state) {
        const std::string number = "R" + std::to_string(++receipt);
        begin.step();
        begin.reset();
        payment.bind(1, std::string("A7"))
            .bind(2, number)
            .bind(3, 1500.25)
            .bind(4, std::string("2011-03-09 13:30:00"))
            .bind(5, std::string("U1"));
        payment.step();
        payment.reset();
        audit.bind(1, std::string("U1"))
            .bind(2, std::string("A7"))
            .bind(3, "OR " + number + ": 1500.25 paid 3/9/2011 1:30:00 PM");
        audit.step();
        audit.reset();
        commit.step();
        commit.reset();
    }
    if (paymentCount(sample.path()) != 2 + receipt) state.SkipWithError("payments missing");
}

// Wall-clock time: most of a durable commit is waiting for the disk, not the processor.
BENCHMARK(InsertPaymentLibrary)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->UseRealTime();
BENCHMARK(InsertPaymentRawSqlite)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->UseRealTime();

}  // namespace
}  // namespace halvoran::bench
