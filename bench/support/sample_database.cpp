/*
 * Creates throwaway claims databases and wraps SQLite's C handles in owning classes that turn
 * error codes into exceptions. SampleDatabase makes the file, RawDatabase opens it, and
 * RawStatement runs queries on that connection. addInPatients combines the last two to enlarge the
 * file before a benchmark measures it.
 */
#include "support/sample_database.hpp"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "halvoran_database/reference_database.hpp"

namespace halvoran::bench {
namespace {

// SQLite keeps only the message of the latest call on a connection, so this must run before any
// other call on it.
std::runtime_error engineFailure(sqlite3* db, const char* what) {
    return std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

}  // namespace

SampleDatabase::SampleDatabase() {
    static std::atomic<int> counter{0};
    const char* root = std::getenv("HALVORAN_BENCH_TMP");
    const auto base = root ? std::filesystem::path(root) : std::filesystem::temp_directory_path();
    // The process id separates concurrent processes and the counter separates objects within one:
    // the second object of process 4242 gets halvoran-bench-4242-2. createSqliteDatabase refuses
    // an existing file, so names must not repeat.
    folder_ =
        base / ("halvoran-bench-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(folder_);
    file_ = (folder_ / "claims.db").string();
    refdb::createSqliteDatabase(file_, true);
}

SampleDatabase::~SampleDatabase() {
    std::error_code ignored;
    // The error_code form keeps a failed deletion from throwing out of the destructor; the folder
    // then stays behind.
    std::filesystem::remove_all(folder_, ignored);
}

RawStatement::RawStatement(sqlite3* db, const char* sql) : db_(db) {
    sqlite3_stmt* raw = nullptr;
    // The persistent flag tells SQLite that the statement will be kept and reused many times.
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
        throw engineFailure(db, "prepare");
    }
    statement_.reset(raw);
}

// Slots count from 1, while result columns count from 0. SQLITE_TRANSIENT makes SQLite copy the
// bytes at once, so a temporary string may be passed.
RawStatement& RawStatement::bind(int slot, const std::string& value) {
    if (sqlite3_bind_text64(statement_.get(), slot, value.data(), value.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8) != SQLITE_OK) {
        throw engineFailure(db_, "bind");
    }
    return *this;
}

RawStatement& RawStatement::bind(int slot, double value) {
    if (sqlite3_bind_double(statement_.get(), slot, value) != SQLITE_OK) {
        throw engineFailure(db_, "bind");
    }
    return *this;
}

bool RawStatement::step() {
    const int rc = sqlite3_step(statement_.get());
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw engineFailure(db_, "step");
}

// sqlite3_reset alone would keep the old bindings; after the clear, a slot that is not bound again
// is null.
void RawStatement::reset() {
    sqlite3_reset(statement_.get());
    sqlite3_clear_bindings(statement_.get());
}

std::string RawStatement::text(int column) const {
    // The text is fetched before its length, since fetching may convert the value and so change
    // the byte count.
    const auto* bytes =
        reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    // A null column and an empty text give the same result here.
    if (bytes == nullptr) return {};
    return std::string(bytes,
                       static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column)));
}

double RawStatement::number(int column) const {
    return sqlite3_column_double(statement_.get(), column);
}

long long RawStatement::integer(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

RawDatabase::RawDatabase(const std::string& path) {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Taken over before the check, because SQLite usually hands out a handle even when opening
    // fails, and it must still be closed.
    db_.reset(raw);
    if (rc != SQLITE_OK) throw engineFailure(raw, "open");
    sqlite3_busy_timeout(raw, 120 * 1000);
    // SQLite holds this setting per connection, so it has to be made on each open.
    exec("PRAGMA foreign_keys = ON");
}

void RawDatabase::exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error(std::string("exec: ") + text);
    }
}

void addInPatients(const std::string& path, int count) {
    RawDatabase db(path);
    // One transaction spares a separate commit for each insert. If an insert throws, closing the
    // connection rolls back the rows added so far.
    db.exec("BEGIN");
    RawStatement patient(db.get(),
                         "INSERT INTO patient (hosp_number, last_name, first_name, middle_name, "
                         "sex) VALUES (?1, ?2, ?3, 'Reyes', 'F')");
    RawStatement admission(db.get(),
                           "INSERT INTO admission (adm_number, hosp_number, patient_type, "
                           "member_number, adm_date, case_type) "
                           "VALUES (?1, ?2, 'I', 'M-1001', '2011-04-01', 'A')");
    // For n = 12 this adds patient 212, Lastname12, with admission B12. The patient goes in first
    // because the admission refers to it. Numbering starts at 1 on each call.
    for (int n = 1; n <= count; ++n) {
        const std::string number = std::to_string(n);
        patient.bind(1, "2" + number).bind(2, "Lastname" + number).bind(3, "First" + number);
        patient.step();
        patient.reset();
        admission.bind(1, "B" + number).bind(2, "2" + number);
        admission.step();
        admission.reset();
    }
    db.exec("COMMIT");
}

}  // namespace halvoran::bench
