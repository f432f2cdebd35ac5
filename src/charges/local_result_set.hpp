// A result set local to one member: closed if open, and released, on every path out.
#pragma once

#include <memory>

#include <halvoran/platform/result_set.hpp>

namespace halvoran::charges {

class LocalResultSet {
public:
    LocalResultSet() : rs_(std::make_unique<db::ResultSet>()) {}
    explicit LocalResultSet(std::unique_ptr<db::ResultSet> rs) : rs_(std::move(rs)) {}
    ~LocalResultSet() {
        if (rs_ && rs_->isOpen()) rs_->Close();
    }
    LocalResultSet(const LocalResultSet&) = delete;
    LocalResultSet& operator=(const LocalResultSet&) = delete;

    db::ResultSet& operator*() const { return *rs_; }
    db::ResultSet* operator->() const { return rs_.get(); }

private:
    std::unique_ptr<db::ResultSet> rs_;
};

}  // namespace halvoran::charges
