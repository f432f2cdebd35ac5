/*
 * Keeps one connection and a set of list result sets per thread and runs the reads and writes on
 * that connection. Objects are created on first use, and closeAll empties the slots so that later
 * calls start afresh.
 */
#include "frame/mod_halvoran.hpp"

#include <array>

namespace halvoran::modHalvoran {
namespace {

// A ListSlot value is used directly as the array index, so ListSlotCount must grow with the enum.
struct Slots {
    std::shared_ptr<db::Connection> connection;
    std::array<std::shared_ptr<db::ResultSet>, ListSlotCount> lists;
};

Slots& slots() {
    thread_local Slots perThread;
    return perThread;
}

}  // namespace

std::shared_ptr<db::Connection> sharedConnection() {
    auto& s = slots();
    if (!s.connection) s.connection = std::make_shared<db::Connection>();
    return s.connection;
}

std::shared_ptr<db::ResultSet> sharedList(ListSlot slot) {
    auto& entry = slots().lists[static_cast<size_t>(slot)];
    if (!entry) entry = std::make_shared<db::ResultSet>();
    return entry;
}

// Drops only the slot's reference, without closing; a caller still holding the result set keeps
// it.
void emptyList(ListSlot slot) {
    slots().lists[static_cast<size_t>(slot)].reset();
}

void closeAll() {
    auto& s = slots();
    if (s.connection && s.connection->isOpen()) s.connection->Close();
    s.connection.reset();
    for (auto& list : s.lists) {
        if (list && list->isOpen()) list->Close();
        list.reset();
    }
}

bool connectionSlotFilled() {
    return slots().connection != nullptr;
}
bool listSlotFilled(ListSlot slot) {
    return slots().lists[static_cast<size_t>(slot)] != nullptr;
}

std::unique_ptr<db::ResultSet> openRead(const std::string& callText) {
    auto rs = std::make_unique<db::ResultSet>();
    rs->setCursorLocation(db::CursorLocation::Client);
    rs->Open(callText, sharedConnection(), db::CursorType::Dynamic, db::LockType::ReadOnly);
    return rs;
}

std::shared_ptr<db::ResultSet> reopenList(ListSlot slot, const std::string& callText) {
    auto list = sharedList(slot);
    // The same object is reopened, so a caller that kept the pointer from an earlier call sees the
    // new rows in place of the old.
    if (list->isOpen()) list->Close();
    list->setCursorLocation(db::CursorLocation::Client);
    list->Open(callText, sharedConnection(), db::CursorType::Dynamic, db::LockType::ReadOnly);
    return list;
}

void executeWrite(const std::string& callText) {
    sharedConnection()->Execute(callText);
}

}  // namespace halvoran::modHalvoran
