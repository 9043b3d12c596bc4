/*
 * Turns a player record into compact JSON text by visiting its fields with ToJson, then appends
 * the spin arm as a last member. The ordered JSON type keeps the members in field order.
 */
#include "player/PlayerDataJson.h"

#include <nlohmann/json.hpp>
#include <string>

#include "common/NumberText.h"
#include "player/PlayerDataFields.h"

namespace {
struct ToJson {
  nlohmann::ordered_json& out;
  template <class T>
  void operator()(PlayerDataField f, const T& v) const {
    out[f.name] = v;
  }
  // Stored directly, a float would widen to double, and 0.1 would print as 0.10000000149011612.
  void operator()(PlayerDataField f, float v) const { out[f.name] = FloatAsDecimal(v); }
  void operator()(PlayerDataField f, const IntDictionary& d) const {
    // Made an object up front, so an empty dictionary prints as {} and not null.
    nlohmann::ordered_json o = nlohmann::ordered_json::object();
    for (const auto& [k, v] : d) o[std::to_string(k)] = v;
    out[f.name] = o;
  }
};
}  // namespace

std::string PlayerDataToJson(const PlayerData& d, const std::string& spinArm) {
  nlohmann::ordered_json j;
  ForEachField(ToJson{j}, d);
  j["spinAB"] = spinArm;
  // Texts set in memory are not checked: one that is not UTF-8 prints with replacement marks.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
