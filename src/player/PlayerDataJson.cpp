#include "player/PlayerDataJson.h"

#include <charconv>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "player/PlayerDataFields.h"

namespace {
// The float's shortest text read back as a double, so 56.78f prints as 56.78.
double Shortest(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::strtod(std::string(buf, r.ptr).c_str(), nullptr);
}

struct ToJson {
  nlohmann::ordered_json& out;
  template <class T>
  void operator()(PlayerDataField f, const T& v) const {
    out[f.name] = v;
  }
  void operator()(PlayerDataField f, float v) const { out[f.name] = Shortest(v); }
  void operator()(PlayerDataField f, const IntDictionary& d) const {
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
