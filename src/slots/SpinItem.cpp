#include "slots/SpinItem.h"

#include <charconv>

#include "common/GameTool.h"
#include "common/ThemeManager.h"

std::string SpinItem::valueText() const {
  if (type != ITEM_ID::COIN) return GameTool::SimplifyNumber(value);
  // The float's shortest text, so 2.9 reads "2.9" and not the digits of the double it widens to.
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

engine::SpritePtr SpinItem::sprite() const {
  ThemeManager* theme = ThemeManager::Instance();
  return theme ? theme->loadImagePath(icon) : nullptr;
}
