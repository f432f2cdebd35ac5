// A sample claims database in a folder of its own for one benchmark run, and the raw SQLite
// handles that the benchmarks' hand-written side uses on the same file.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

namespace halvoran::bench {

// A new reference database with the sample data; the folder goes when the object does.
class SampleDatabase {
public:
    SampleDatabase();
    ~SampleDatabase();
    SampleDatabase(const SampleDatabase&) = delete;
    SampleDatabase& operator=(const SampleDatabase&) = delete;

    const std::string& path() const { return file_; }
    std::string connectionString() const { return "Provider=SQLite;Data Source=" + file_; }

private:
    std::filesystem::path folder_;
    std::string file_;
};

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

// A raw statement, prepared once and reused: bind, step, read columns, reset.
class RawStatement {
public:
    RawStatement(sqlite3* db, const char* sql);

    RawStatement& bind(int slot, const std::string& value);
    RawStatement& bind(int slot, double value);
    bool step();  // true for a row, false when done; throws on an engine error
    void reset();

    std::string text(int column) const;
    double number(int column) const;
    long long integer(int column) const;
    int columns() const { return sqlite3_column_count(statement_.get()); }

private:
    sqlite3* db_;
    std::unique_ptr<sqlite3_stmt, StatementFinalizer> statement_;
};

// The file opened the way the library's SQLite provider opens it: read-write, no mutex,
// foreign keys on, the same busy time-out.
class RawDatabase {
public:
    explicit RawDatabase(const std::string& path);

    sqlite3* get() const { return db_.get(); }
    void exec(const char* sql);

private:
    std::unique_ptr<sqlite3, DatabaseCloser> db_;
};

// Adds `count` in-patients and their admissions (numbers B1, B2, ...) for longer lists.
void addInPatients(const std::string& path, int count);

}  // namespace halvoran::bench
