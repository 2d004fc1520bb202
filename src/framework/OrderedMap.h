#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace holdout {

/// A map that is walked in insertion order. Look-up is linear, so it suits a few dozen entries. Inserting or erasing
/// invalidates pointers and iterators into it.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    /// Appends a default value when the key is new; a known key keeps its position.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return _entries.emplace_back(key, Value{}).second;
    }

    /// Null when the key is absent.
    const Value* Find(const Key& key) const {
        const auto entry = std::ranges::find(_entries, key, &value_type::first);
        return entry == _entries.end() ? nullptr : &entry->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    Value ValueOr(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    const Value& at(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("OrderedMap has no such key");
    }

    bool contains(const Key& key) const { return Find(key) != nullptr; }

    /// False when the key was absent.
    bool erase(const Key& key) {
        return EraseIf([&](const value_type& entry) { return entry.first == key; }) > 0;
    }

    template <class Predicate>
    std::size_t EraseIf(Predicate matches) {
        return std::erase_if(_entries, matches);
    }

    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};

} // namespace holdout
