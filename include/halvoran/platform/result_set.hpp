// A result set with a client-side cursor: the rows of one call, read by name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <halvoran/platform/connection.hpp>
#include <halvoran/platform/field.hpp>

namespace halvoran::db {

enum class CursorLocation { Server = 2, Client = 3 };
enum class CursorType { Unspecified = -1, ForwardOnly = 0, Keyset = 1, Dynamic = 2, Static = 3 };
enum class LockType { Unspecified = -1, ReadOnly = 1, Pessimistic = 2, Optimistic = 3 };
inline constexpr int32_t OptionsUnspecified = -1;
inline constexpr int32_t OptionsTextCommand = 1;

class ResultSet {
public:
    ResultSet() = default;

    void setCursorLocation(CursorLocation location) { location_ = location; }
    CursorLocation cursorLocation() const { return location_; }
    CursorType cursorType() const { return cursorType_; }
    LockType lockType() const { return lockType_; }

    // Runs the call text on the connection and holds its rows. Fails when already open or
    // when the connection is missing or closed.
    void Open(const std::string& source, const std::shared_ptr<Connection>& connection,
              CursorType cursorType = CursorType::Unspecified,
              LockType lockType = LockType::Unspecified, int32_t options = OptionsUnspecified);
    void Close();  // fails when not open
    bool isOpen() const { return open_; }
    ObjectState State() const { return open_ ? ObjectState::Open : ObjectState::Closed; }

    int32_t RecordCount() const;
    bool atEnd() const;  // past the last row (also when there is none)
    void MoveNext();
    void MoveFirst();

    // The named column of the current row; fails when the column is not in the result or
    // there is no current row.
    Field field(const std::string& name) const;
    int32_t fieldCount() const;
    std::string fieldName(int32_t index) const;
    Field field(int32_t index) const;

private:
    void requireOpen(const char* operation) const;
    std::string procedureName() const;
    CursorLocation location_ = CursorLocation::Server;
    CursorType cursorType_ = CursorType::Unspecified;
    LockType lockType_ = LockType::Unspecified;
    bool open_ = false;
    std::string source_;
    Table table_;
    size_t row_ = 0;
};

}  // namespace halvoran::db
