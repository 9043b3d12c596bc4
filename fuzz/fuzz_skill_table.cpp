// The skill table reader on arbitrary text: it must not throw or crash, and it either reads the
// table or gives an error with no rows, the same for both row kinds.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "pots/SkillTable.h"

namespace {
template <class Table>
void Check(const Table& table) {
  if (table.ok() != table.error.empty()) std::abort();
  if (!table.ok() && !table.rows.empty()) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto skills = ParseSkillTable(text);
  Check(skills);
  const auto adSkills = ParseADSkillTable(text);
  Check(adSkills);
  // Both kinds agree on everything that is not about a row's fields.
  if (skills.ok() && adSkills.ok() && skills.rows.size() != adSkills.rows.size()) std::abort();
  return 0;
}
