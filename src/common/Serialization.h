#pragma once
// Wrappers that give a bare list or dictionary a record at the top level of its JSON form:
//   Serialization<T>           {"target":[ record, ... ]}
//   Serialization<TKey,TValue> {"keys":[...],"values":[...]}
// The JSON mapping itself is in SerializationJson.h (for .cpp files).
#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class SerializationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class... Ts>
class Serialization;

template <class T>
class Serialization<T> {
 public:
  std::vector<T> target;

  Serialization() = default;
  explicit Serialization(std::vector<T> list) : target(std::move(list)) {}
  std::vector<T>& ToList() { return target; }
  const std::vector<T>& ToList() const { return target; }
};

template <class TKey, class TValue>
class Serialization<TKey, TValue> {
 public:
  std::vector<TKey> keys;
  std::vector<TValue> values;
  std::map<TKey, TValue> target;  // not written: keys and values stand for it

  Serialization() = default;
  explicit Serialization(std::map<TKey, TValue> dict) : target(std::move(dict)) {}
  std::map<TKey, TValue>& ToDictionary() { return target; }
  const std::map<TKey, TValue>& ToDictionary() const { return target; }

  // Before writing: keys and values from the dictionary, in its order.
  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const auto& [k, v] : target) {
      keys.push_back(k);
      values.push_back(v);
    }
  }

  // After reading: the dictionary from the pairs; surplus entries of the longer list are ignored.
  // A repeated key throws SerializationError.
  void OnAfterDeserialize() {
    target.clear();
    const size_t n = std::min(keys.size(), values.size());
    for (size_t i = 0; i < n; ++i)
      if (!target.emplace(keys[i], values[i]).second)
        throw SerializationError("dictionary has a repeated key at position " + std::to_string(i));
  }
};
