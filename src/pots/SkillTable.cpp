/*
 * Turns JSON text into skill rows, with one set of templates serving both row types. Load finds
 * and reads the asset, Parse checks the document's shape and walks its rows, and ReadRow sends
 * each value to the reader that fits the C++ type of its field. Errors travel back as strings,
 * where empty means success, and the callers put the field and row in front. Rows are handed over
 * only once the last one has passed, so a failed table has none.
 */
#include "pots/SkillTable.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace {
using nlohmann::json;

// A pointer to a member of one of three types. The alternative it holds later selects the reader,
// so a single list can describe int, float and string fields.
template <class Row>
using Member = std::variant<int Row::*, float Row::*, std::string Row::*>;

template <class Row>
struct Field {
  const char* name;
  Member<Row> member;
};

// A field of Skill is read from the file only if it is listed here. The array size must match the
// number of entries: too small does not compile, and too large leaves an entry with a null name,
// which ReadRow would look up.
constexpr std::array<Field<Skill>, 11> kSkillFields{{
    {"id", &Skill::id},
    {"rewardAmount", &Skill::rewardAmount},
    {"rewardType", &Skill::rewardType},
    {"skillAmount", &Skill::skillAmount},
    {"ratio_1", &Skill::ratio_1},
    {"ratio_2", &Skill::ratio_2},
    {"ratio_3", &Skill::ratio_3},
    {"ratio_4", &Skill::ratio_4},
    {"desc", &Skill::desc},
    {"today_limit_times", &Skill::today_limit_times},
    {"extraId", &Skill::extraId},
}};

constexpr std::array<Field<ADSkill>, 6> kADSkillFields{{
    {"id", &ADSkill::id},
    {"ratio", &ADSkill::ratio},
    {"buff_time", &ADSkill::buff_time},
    {"ratio_1", &ADSkill::ratio_1},
    {"today_limit_times", &ADSkill::today_limit_times},
    {"desc", &ADSkill::desc},
}};

template <class Row>
const auto& FieldsOf() {
  // The two lists have different types, so the choice must be made at compile time: with a plain
  // if, the deduced return types would conflict.
  if constexpr (std::is_same_v<Row, Skill>)
    return kSkillFields;
  else
    return kADSkillFields;
}

// Reads one value into its field; an empty result, or what is wrong with the value.
std::string ReadInt(const json& value, int& out) {
  double number = 0;
  if (value.is_number_integer()) {
    // Unsigned values are compared as unsigned. Read as int64_t, 18446744073709551615 would turn
    // into -1 and pass the range check.
    if (value.is_number_unsigned() ? value.get<uint64_t>() > uint64_t{std::numeric_limits<int>::max()}
                                   : value.get<int64_t>() < std::numeric_limits<int>::min() ||
                                         value.get<int64_t>() > std::numeric_limits<int>::max())
      return "is out of the 32-bit integer range";
    out = static_cast<int>(value.get<int64_t>());
    return "";
  }
  if (!value.is_number_float()) return std::string("is ") + value.type_name() + ", expected an integer";
  number = value.get<double>();
  // A number written as a float is accepted when it is whole: 2.0 and 2e0 give 2, while 2.5 is
  // refused.
  if (number != std::trunc(number)) return "is a fraction, expected an integer";
  // This check has to come before the cast, because converting a double outside the int range is
  // undefined behaviour.
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
    return "is out of the 32-bit integer range";
  out = static_cast<int>(number);
  return "";
}

std::string ReadFloat(const json& value, float& out) {
  if (!value.is_number()) return std::string("is ") + value.type_name() + ", expected a number";
  const auto number = static_cast<float>(value.get<double>());
  // Catches numbers too large for a float: 1e39 is a valid double but becomes infinity when
  // narrowed.
  if (!std::isfinite(number)) return "is out of the float range";
  out = number;
  return "";
}

std::string ReadString(const json& value, std::string& out) {
  if (!value.is_string()) return std::string("is ") + value.type_name() + ", expected a string";
  out = value.get<std::string>();
  return "";
}

template <class Row>
std::string ReadRow(const json& object, Row& row) {
  for (const Field<Row>& field : FieldsOf<Row>()) {
    const auto it = object.find(field.name);
    if (it == object.end()) continue;
    // The lambda is compiled once for each member type, and if constexpr keeps only the reader
    // whose output parameter matches. The decay removes the reference from target's type, without
    // which neither comparison would hold.
    const std::string wrong = std::visit(
        [&](auto member) -> std::string {
          auto& target = row.*member;
          if constexpr (std::is_same_v<std::decay_t<decltype(target)>, int>)
            return ReadInt(*it, target);
          else if constexpr (std::is_same_v<std::decay_t<decltype(target)>, float>)
            return ReadFloat(*it, target);
          else
            return ReadString(*it, target);
        },
        field.member);
    if (!wrong.empty()) return std::string("`") + field.name + "` " + wrong;
  }
  return "";
}

template <class Row>
SkillTable<Row> Parse(std::string_view text) {
  SkillTable<Row> table;
  // Blank text gets its own message here instead of a parser error.
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    table.error = "the file is empty";
    return table;
  }
  json document;
  try {
    document = json::parse(text);
  } catch (const json::exception& e) {
    table.error = std::string("not JSON: ") + e.what();
    return table;
  }
  if (!document.is_object()) {
    table.error = std::string("the top level is ") + document.type_name() + ", expected an object";
    return table;
  }
  const auto target = document.find("target");
  if (target == document.end() || !target->is_array()) {
    table.error = "no `target` array at the top level";
    return table;
  }
  // Rows are gathered in a local vector, so the early returns below leave table.rows empty even
  // when earlier rows were good.
  std::vector<Row> rows;
  rows.reserve(target->size());
  for (size_t i = 0; i < target->size(); ++i) {
    const json& object = (*target)[i];
    // Rows are counted from 1 in messages: a bad id in the third element is reported as row 3.
    const std::string where = "row " + std::to_string(i + 1) + ": ";
    if (!object.is_object()) {
      table.error = where + "is " + object.type_name() + ", expected an object";
      return table;
    }
    Row row;
    if (std::string wrong = ReadRow(object, row); !wrong.empty()) {
      table.error = where + wrong;
      return table;
    }
    rows.push_back(std::move(row));
  }
  table.rows = std::move(rows);
  return table;
}

template <class Row>
SkillTable<Row> Load(std::string_view path) {
  SkillTable<Row> table;
  const auto file = engine::Assets::Find(path, {".json"});
  if (!file) {
    table.error = "the file is missing";
  } else if (auto text = engine::Assets::ReadFile(*file)) {
    table = Parse<Row>(*text);
  } else {
    table.error = "the file cannot be read";
  }
  // The one place that logs, for a missing or unreadable file as well as for a parse error. Parse
  // only returns its error, so callers of the two Parse functions below must check ok()
  // themselves.
  if (!table.ok()) engine::Log::Error(engine::Cat("skill table ", path, ".json not loaded: ", table.error));
  return table;
}
}  // namespace

SkillTable<Skill> ParseSkillTable(std::string_view text) { return Parse<Skill>(text); }
SkillTable<ADSkill> ParseADSkillTable(std::string_view text) { return Parse<ADSkill>(text); }
SkillTable<Skill> LoadSkillTable(std::string_view path) { return Load<Skill>(path); }
SkillTable<ADSkill> LoadADSkillTable(std::string_view path) { return Load<ADSkill>(path); }
