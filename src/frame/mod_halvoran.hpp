// The thread's shared database objects: one connection and the eight list result sets.
#pragma once

#include <memory>
#include <string>

#include <halvoran/platform/connection.hpp>
#include <halvoran/platform/result_set.hpp>

namespace halvoran::modHalvoran {

// The shared result sets, in the order in which a record's destruction closes them.
enum class ListSlot {
    PostedPatients,
    InPatients,
    OutPatients,
    Receivable,
    Computed,
    SubReceivable,
    Members,
    Transmittals,
};
inline constexpr int ListSlotCount = 8;

// Each slot, when empty, first receives a new closed object.
std::shared_ptr<db::Connection> sharedConnection();
std::shared_ptr<db::ResultSet> sharedList(ListSlot slot);
void emptyList(ListSlot slot);

// Closes what is open and empties every slot: the connection, then the result sets.
void closeAll();

// For tests: whether a slot holds an object.
bool connectionSlotFilled();
bool listSlotFilled(ListSlot slot);

// A local result set opened by the read form (client cursor, dynamic, read-only) on the
// shared connection.
std::unique_ptr<db::ResultSet> openRead(const std::string& callText);
// A list method's read: closes the slot's result set if open, then reopens it by the read
// form on the call text, and returns it.
std::shared_ptr<db::ResultSet> reopenList(ListSlot slot, const std::string& callText);
// A write: the call text executed on the shared connection, rows ignored.
void executeWrite(const std::string& callText);

}  // namespace halvoran::modHalvoran
