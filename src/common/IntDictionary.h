#pragma once
// The integer dictionary of the player record (fruits, daily limits): key to count, in rising key
// order. It holds a handful of entries in one sorted array, so that comparing two of them (every
// save of the record does) reads one block instead of a tree of nodes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

class IntDictionary {
 public:
  using key_type = int32_t;
  using mapped_type = int32_t;
  using value_type = std::pair<int32_t, int32_t>;
  using iterator = std::vector<value_type>::iterator;
  using const_iterator = std::vector<value_type>::const_iterator;

  IntDictionary() = default;
  // Of pairs with the same key, the first is kept.
  IntDictionary(std::initializer_list<value_type> pairs) {
    for (const auto& [key, value] : pairs) emplace(key, value);
  }

  iterator begin() { return mEntries.begin(); }
  iterator end() { return mEntries.end(); }
  const_iterator begin() const { return mEntries.begin(); }
  const_iterator end() const { return mEntries.end(); }
  size_t size() const { return mEntries.size(); }
  bool empty() const { return mEntries.empty(); }
  void clear() { mEntries.clear(); }

  iterator find(int32_t key) {
    const iterator at = LowerBound(key);
    return at != end() && at->first == key ? at : end();
  }
  const_iterator find(int32_t key) const { return const_cast<IntDictionary&>(*this).find(key); }
  size_t count(int32_t key) const { return find(key) != end() ? 1 : 0; }
  // Adds the pair unless the key is there; false, and the entry that is there, when it is.
  std::pair<iterator, bool> emplace(int32_t key, int32_t value) {
    const iterator at = LowerBound(key);
    if (at != end() && at->first == key) return {at, false};
    return {mEntries.insert(at, value_type{key, value}), true};
  }
  // The value under `key`, added as 0 when missing. Adding moves the entries behind it.
  int32_t& operator[](int32_t key) { return emplace(key, 0).first->second; }

  // Entries are two plain integers each, so equal entries have equal bytes.
  bool operator==(const IntDictionary& other) const {
    static_assert(sizeof(value_type) == 2 * sizeof(int32_t));
    return mEntries.size() == other.mEntries.size() &&
           (mEntries.empty() ||
            std::memcmp(mEntries.data(), other.mEntries.data(), mEntries.size() * sizeof(value_type)) == 0);
  }

 private:
  iterator LowerBound(int32_t key) {
    return std::lower_bound(begin(), end(), key, [](const value_type& e, int32_t k) { return e.first < k; });
  }

  std::vector<value_type> mEntries;  // rising keys
};
