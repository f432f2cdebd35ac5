/*
 * Holds a query's whole result in memory and walks it with a row index, in the style of an ADO
 * recordset. Open fills the table and puts the cursor on the first row; reading and moving need an
 * open set, and Close drops the rows so that the object can be opened again. The cursor runs from
 * 0 to the row count, where the last position means the end.
 */
#include <halvoran/platform/result_set.hpp>

#include <algorithm>
#include <cctype>

#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>

#include "platform/ascii_case.hpp"

namespace halvoran::db {
void ResultSet::Open(const std::string& source, const std::shared_ptr<Connection>& connection,
                     CursorType cursorType, LockType lockType, int32_t /*options*/) {
    if (open_)
        throw Error(errc::ObjectOpen, "ResultSet",
                    "Operation is not allowed when the object is open: the result set is "
                    "already open");
    if (!connection)
        throw Error(errc::ObjectClosed, "ResultSet",
                    "Operation is not allowed when the object is closed: the result set has no "
                    "connection");
    // Rows are materialised at once: the cursor is client-side whatever was asked.
    table_ = connection->query(source);
    // State changes only after the query has succeeded, so a failing one leaves the set closed and
    // ready for another Open.
    source_ = source;
    cursorType_ = cursorType;
    lockType_ = lockType;
    row_ = 0;
    open_ = true;
}

void ResultSet::Close() {
    requireOpen("Close");
    open_ = false;
    table_ = Table{};
    row_ = 0;
}

void ResultSet::requireOpen(const char* operation) const {
    if (!open_)
        throw Error(errc::ObjectClosed, "ResultSet",
                    std::string("Operation is not allowed when the object is closed: ") +
                        operation + " on a closed result set");
}

std::string ResultSet::procedureName() const {
    const auto blank = source_.find(' ');
    // Used in error texts. Without a blank, find gives npos and the limit of 80 bytes applies;
    // substr stops at the end of a shorter source.
    return source_.substr(0, std::min<size_t>(blank, 80));
}

int32_t ResultSet::RecordCount() const {
    requireOpen("RecordCount");
    return static_cast<int32_t>(std::min<size_t>(table_.rows.size(), INT32_MAX));
}

bool ResultSet::atEnd() const {
    requireOpen("EOF");
    return row_ >= table_.rows.size();
}

void ResultSet::MoveNext() {
    requireOpen("MoveNext");
    // Stepping off the last row is allowed and makes atEnd true; a further step fails, as does the
    // first one on an empty result.
    if (row_ >= table_.rows.size())
        throw Error(errc::NoCurrentRow, "ResultSet",
                    "Either BOF or EOF is True: no row after the last of " + procedureName());
    ++row_;
}

void ResultSet::MoveFirst() {
    requireOpen("MoveFirst");
    row_ = 0;
}

Field ResultSet::field(const std::string& name) const {
    requireOpen("Fields");
    // The column is sought before the row is checked, so an unknown name is reported as such even
    // at the end or on an empty result. The first matching column wins when names repeat.
    for (size_t i = 0; i < table_.columns.size(); ++i) {
        if (!detail::equalIgnoringCase(table_.columns[i], name)) continue;
        if (row_ >= table_.rows.size())
            throw Error(errc::NoCurrentRow, "ResultSet",
                        "Either BOF or EOF is True: no current row to read column \"" + name +
                            "\" of " + procedureName());
        return Field(table_.columns[i], table_.rows[row_][i]);
    }
    throw Error(errc::ColumnNotFound, "ResultSet",
                "Item cannot be found in the collection: column \"" + name +
                    "\" is not in the result of " + procedureName());
}

int32_t ResultSet::fieldCount() const {
    requireOpen("Fields");
    return static_cast<int32_t>(table_.columns.size());
}

std::string ResultSet::fieldName(int32_t index) const {
    requireOpen("Fields");
    // The sign is tested first, because a negative index cast to size_t would turn into a huge
    // number. No current row is needed, so names can be read from an empty result.
    if (index < 0 || static_cast<size_t>(index) >= table_.columns.size())
        throw Error(errc::ColumnNotFound, "ResultSet",
                    "Item cannot be found in the collection: no column " + std::to_string(index) +
                        " in the result of " + procedureName());
    return table_.columns[static_cast<size_t>(index)];
}

Field ResultSet::field(int32_t index) const {
    return field(fieldName(index));
}

}  // namespace halvoran::db
