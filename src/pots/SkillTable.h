#pragma once
// Reads a packaged skill table, {"target": [row, ...]}, each row an object keyed by field name. A
// missing key keeps the field's default and unknown keys are ignored, but a value of the wrong
// type rejects the whole table: it is never read as 0.
#include <string>
#include <string_view>
#include <vector>

#include "pots/Skill.h"

template <class Row>
struct SkillTable {
  std::vector<Row> rows;
  std::string error;  // empty when the table was read
  bool ok() const { return error.empty(); }
};

// `text` is the file's content; on error rows is empty and error says what is wrong.
SkillTable<Skill> ParseSkillTable(std::string_view text);
SkillTable<ADSkill> ParseADSkillTable(std::string_view text);

// Loads the packaged asset at `path` (under the assets folder, without ".json"). A missing,
// unreadable, empty or malformed file gives an empty table and one error line naming the file.
SkillTable<Skill> LoadSkillTable(std::string_view path);
SkillTable<ADSkill> LoadADSkillTable(std::string_view path);
