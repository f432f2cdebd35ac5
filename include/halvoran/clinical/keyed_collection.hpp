// The ordered, optionally keyed collection that FinalDiagnosis, Physician, Surgeon,
// Anesthesiologist and ItemPayment share. Positions count from 1; a collection key is unique
// within its collection, compared without regard to letter case. Its failures are not trapped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include <halvoran/platform/object.hpp>
#include <halvoran/platform/variant.hpp>

namespace halvoran {

namespace collection_detail {

// A collection key as it is compared: letters folded to one case.
std::string foldKey(const std::string& key);

// What an index names: a position (a number) or a collection key (a text, even one that
// spells a number). Any other type fails with errc::InvalidArgument.
struct Index {
    bool isKey = false;
    int64_t position = 0;
};
Index readIndex(const Variant& vntIndexKey, const char* collection, const char* member);

[[noreturn]] void positionOutOfRange(const char* collection, const char* member,
                                     int64_t position, std::size_t count);
[[noreturn]] void keyNotFound(const char* collection, const char* member,
                              const std::string& key);
[[noreturn]] void keyInUse(const char* collection, const std::string& key);

}  // namespace collection_detail

template <class T>
class KeyedCollection : public Object {
public:
    using ItemPtr = std::shared_ptr<T>;

    // Walks the items in position order. An iterator stays safe when the collection shrinks
    // during a walk: it reaches the end instead of running past it.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = ItemPtr;
        using difference_type = std::ptrdiff_t;
        using pointer = const ItemPtr*;
        using reference = const ItemPtr&;

        const_iterator() = default;
        reference operator*() const { return (*items_)[at_]; }
        pointer operator->() const { return &(*items_)[at_]; }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const const_iterator& other) const {
            const bool end = atEnd(), otherEnd = other.atEnd();
            if (end || otherEnd) return end == otherEnd;
            return at_ == other.at_;
        }

    private:
        friend class KeyedCollection;
        const_iterator(const std::vector<ItemPtr>* items, std::size_t at)
            : items_(items), at_(at) {}
        bool atEnd() const { return items_ == nullptr || at_ >= items_->size(); }
        const std::vector<ItemPtr>* items_ = nullptr;
        std::size_t at_ = 0;
    };
    using iterator = const_iterator;

    // The item at a position (a number) or under a collection key (a text).
    ItemPtr Item(const Variant& vntIndexKey) const { return items_[locate(vntIndexKey, "Item")]; }
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    // Removes the element at a position or under a collection key; those behind move up.
    void Remove(const Variant& vntIndexKey) {
        const std::size_t at = locate(vntIndexKey, "Remove");
        if (!keys_[at].empty()) used_.erase(keys_[at]);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
        keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(at));
    }

    // NewEnum: range-for walks the items in position order.
    const_iterator begin() const { return const_iterator(&items_, 0); }
    const_iterator end() const { return const_iterator(&items_, items_.size()); }

protected:
    KeyedCollection() = default;

    // Appends an item that Add made, under sKey as its collection key when sKey is not empty.
    // A key in use fails and adds nothing.
    const ItemPtr& append(ItemPtr item, const std::string& sKey) {
        std::string folded;
        if (!sKey.empty()) {
            folded = collection_detail::foldKey(sKey);
            if (used_.count(folded) != 0) collection_detail::keyInUse(className(), sKey);
        }
        items_.reserve(items_.size() + 1);
        keys_.reserve(keys_.size() + 1);
        if (!folded.empty()) used_.insert(folded);
        keys_.push_back(std::move(folded));
        items_.push_back(std::move(item));
        return items_.back();
    }

private:
    std::size_t locate(const Variant& vntIndexKey, const char* member) const {
        const auto index = collection_detail::readIndex(vntIndexKey, className(), member);
        if (index.isKey) {
            const std::string key = vntIndexKey.toText();
            const std::string folded = collection_detail::foldKey(key);
            if (!folded.empty() && used_.count(folded) != 0) {
                for (std::size_t at = 0; at < keys_.size(); ++at)
                    if (keys_[at] == folded) return at;
            }
            collection_detail::keyNotFound(className(), member, key);
        }
        if (index.position < 1 || index.position > static_cast<int64_t>(items_.size()))
            collection_detail::positionOutOfRange(className(), member, index.position,
                                                  items_.size());
        return static_cast<std::size_t>(index.position - 1);
    }

    std::vector<ItemPtr> items_;
    std::vector<std::string> keys_;  // folded collection key of each element, empty for none
    std::unordered_set<std::string> used_;
};

}  // namespace halvoran
