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

[[noreturn]] void positionOutOfRange(const char* collection, const char* member, int64_t position,
                                     std::size_t count);
[[noreturn]] void keyNotFound(const char* collection, const char* member, const std::string& key);
[[noreturn]] void keyInUse(const char* collection, const std::string& key);

}  // namespace collection_detail

template <class T>
class KeyedCollection : public Object {
    struct Element {
        std::shared_ptr<T> item;
        std::string key;  // folded collection key, empty for none
    };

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
        reference operator*() const { return (*elements_)[at_].item; }
        pointer operator->() const { return &(*elements_)[at_].item; }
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
        const_iterator(const std::vector<Element>* elements, std::size_t at)
            : elements_(elements), at_(at) {}
        bool atEnd() const { return elements_ == nullptr || at_ >= elements_->size(); }
        const std::vector<Element>* elements_ = nullptr;
        std::size_t at_ = 0;
    };
    using iterator = const_iterator;

    // The item at a position (a number) or under a collection key (a text).
    ItemPtr Item(const Variant& vntIndexKey) const {
        return elements_[locate(vntIndexKey, "Item")].item;
    }
    int32_t Count() const { return static_cast<int32_t>(elements_.size()); }
    // Removes the element at a position or under a collection key; those behind move up.
    void Remove(const Variant& vntIndexKey) {
        const auto at =
            elements_.begin() + static_cast<std::ptrdiff_t>(locate(vntIndexKey, "Remove"));
        if (!at->key.empty()) used_.erase(at->key);
        elements_.erase(at);
    }

    // NewEnum: range-for walks the items in position order.
    const_iterator begin() const { return const_iterator(&elements_, 0); }
    const_iterator end() const { return const_iterator(&elements_, elements_.size()); }

protected:
    KeyedCollection() = default;

    // Appends an item that Add made, under sKey as its collection key when sKey is not empty.
    // A key in use fails and adds nothing.
    const ItemPtr& append(ItemPtr item, const std::string& sKey) {
        std::string folded;
        if (!sKey.empty()) {
            folded = collection_detail::foldKey(sKey);
            if (used_.count(folded) != 0) collection_detail::keyInUse(className(), sKey);
            used_.insert(folded);
        }
        try {
            elements_.push_back(Element{std::move(item), folded});
        } catch (...) {
            if (!folded.empty()) used_.erase(folded);
            throw;
        }
        return elements_.back().item;
    }

private:
    std::size_t locate(const Variant& vntIndexKey, const char* member) const {
        const auto index = collection_detail::readIndex(vntIndexKey, className(), member);
        if (index.isKey) {
            const std::string key = vntIndexKey.toText();
            const std::string folded = collection_detail::foldKey(key);
            if (!folded.empty() && used_.count(folded) != 0) {
                for (std::size_t at = 0; at < elements_.size(); ++at)
                    if (elements_[at].key == folded) return at;
            }
            collection_detail::keyNotFound(className(), member, key);
        }
        if (index.position < 1 || index.position > static_cast<int64_t>(elements_.size()))
            collection_detail::positionOutOfRange(className(), member, index.position,
                                                  elements_.size());
        return static_cast<std::size_t>(index.position - 1);
    }

    std::vector<Element> elements_;
    std::unordered_set<std::string> used_;
};

}  // namespace halvoran
