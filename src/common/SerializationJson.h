#pragma once
// JSON mapping of the Serialization wrappers (include from .cpp files only: it pulls in
// nlohmann/json). The element types need their own to_json/from_json.
#include <nlohmann/json.hpp>
#include <string_view>

#include "common/Serialization.h"

template <class T>
void to_json(nlohmann::json& j, const Serialization<T>& s) {
  j = nlohmann::json{{"target", s.target}};
}

// A missing target reads as an empty list.
template <class T>
void from_json(const nlohmann::json& j, Serialization<T>& s) {
  s.target = j.contains("target") ? j.at("target").get<std::vector<T>>() : std::vector<T>{};
}

template <class TKey, class TValue>
void to_json(nlohmann::json& j, const Serialization<TKey, TValue>& s) {
  Serialization<TKey, TValue> written = s;
  written.OnBeforeSerialize();
  j = nlohmann::json{{"keys", written.keys}, {"values", written.values}};
}

template <class TKey, class TValue>
void from_json(const nlohmann::json& j, Serialization<TKey, TValue>& s) {
  s.keys = j.contains("keys") ? j.at("keys").get<std::vector<TKey>>() : std::vector<TKey>{};
  s.values = j.contains("values") ? j.at("values").get<std::vector<TValue>>() : std::vector<TValue>{};
  s.OnAfterDeserialize();
}

// Reads a packaged table ({"target":[...]}); throws nlohmann::json::exception on bad text.
template <class T>
std::vector<T> ReadSerializationList(std::string_view text) {
  return nlohmann::json::parse(text).get<Serialization<T>>().ToList();
}
