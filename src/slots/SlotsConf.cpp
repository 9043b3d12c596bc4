/*
 * Reads the slots table from JSON and draws one outcome row by weight. The coin balance selects
 * which of a row's four ratios counts as its weight; the sum of these bounds the draw, and the
 * drawn number is matched to a row by running totals. The chosen row's id then maps to a symbol.
 */
#include "slots/SlotsConf.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "common/SerializationJson.h"

namespace {

void ReadInt(const nlohmann::json& j, const char* key, int& out) {
  auto it = j.find(key);
  if (it == j.end()) return;
  // Unsigned values are tested first, as is_number_integer also accepts them and a huge one could
  // wrap in int64_t. 3000000000 is rejected here, and so are 1.5 and null.
  const bool fits = it->is_number_unsigned() ? it->get<uint64_t>() <= INT32_MAX
                                             : it->is_number_integer() && it->get<int64_t>() >= INT32_MIN &&
                                                   it->get<int64_t>() <= INT32_MAX;
  if (!fits)
    throw SlotsTableError(std::string("slots table: \"") + key + "\" is not a 32-bit integer: " + it->dump());
  out = it->get<int>();
}

}  // namespace

void from_json(const nlohmann::json& j, SlotsConf& row) {
  if (!j.is_object()) throw SlotsTableError("slots table: a row is not an object: " + j.dump());
  ReadInt(j, "id", row.id);
  ReadInt(j, "ratio_1", row.ratio_1);
  ReadInt(j, "ratio_2", row.ratio_2);
  ReadInt(j, "ratio_3", row.ratio_3);
  ReadInt(j, "ratio_4", row.ratio_4);
  if (auto it = j.find("desc"); it != j.end() && !it->is_null()) {
    if (!it->is_string()) throw SlotsTableError("slots table: \"desc\" is not a text: " + it->dump());
    row.desc = it->get<std::string>();
  }
}

std::vector<SlotsConf> ParseSlotsTable(std::string_view text) {
  try {
    return ReadSerializationList<SlotsConf>(text);
  } catch (const nlohmann::json::exception& e) {
    throw SlotsTableError(std::string("slots table: ") + e.what());
  }
}

int SlotsConfigRatio(const SlotsConf& row, float coin) {
  if (coin > 100 && coin <= 160) return row.ratio_2;
  // Exactly 190 is caught here, so the next test in effect means above 190.
  if (coin > 160 && coin <= 190) return row.ratio_3;
  if (coin >= 190) return row.ratio_4;
  return row.ratio_1;
}

long long SlotsConfigRatioCount(const std::vector<SlotsConf>& table, float coin) {
  long long count = 0;
  for (const SlotsConf& row : table) count += SlotsConfigRatio(row, coin);
  return count;
}

const SlotsConf* PickSlotsConf(const std::vector<SlotsConf>& table, float coin,
                               const std::function<long long(long long count)>& draw) {
  const long long count = SlotsConfigRatioCount(table, coin);
  if (count < 1) return nullptr;
  const long long a = draw(count);
  long long b = 0;
  for (const SlotsConf& row : table) {
    const int w = SlotsConfigRatio(row, coin);
    if (w < 1) continue;
    // Weights 5, 0 and 3 give a count of 8: draws 1 to 5 pick the first row, 6 to 8 the third. The
    // row of weight 0 is skipped and moves no boundary.
    if (a >= b + 1 && a <= b + w) return &row;
    b += w;
  }
  return nullptr;
}

int SlotsSymbolForId(int id) {
  switch (id) {
    case 2:
      return 3;
    case 3:
      return 7;
    case 4:
      return 12;
    case 5:
      return 10;
    case 6:
      return 5;
    case 7:
      return 6;
    case 8:
      return 1;
    case 9:
      return 8;
    default:
      return -1;
  }
}
