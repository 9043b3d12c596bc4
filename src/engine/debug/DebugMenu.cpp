/*
 * Keeps labelled actions in one static list and runs them by label. Reads and writes of the list
 * go through Entries(), which first drops those whose owner has died, so a stale action is neither
 * listed nor run.
 */
#include "engine/debug/DebugMenu.h"

#include <algorithm>
#include <memory>

namespace engine::DebugMenu {
namespace {
struct Entry {
  LifeToken owner;
  std::string label;
  std::function<void()> action;
};

bool gEnabled = false;

std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  std::erase_if(entries, [](const Entry& e) { return !e.owner.alive(); });
  return entries;
}
}  // namespace

bool Enabled() { return gEnabled; }
void SetEnabled(bool enabled) { gEnabled = enabled; }

void Add(const Object& owner, std::string label, std::function<void()> action) {
  Entries().push_back({owner.lifeToken(), std::move(label), std::move(action)});
}

std::vector<std::string> Labels() {
  std::vector<std::string> out;
  for (const Entry& e : Entries()) out.push_back(e.label);
  return out;
}

bool Run(const std::string& label) {
  for (const Entry& e : Entries())
    if (e.label == label) {
      auto action = e.action;  // the action may add or remove entries
      action();
      // Leaves at once, because the action may have changed the list and so invalidated the loop's
      // iterators.
      return true;
    }
  return false;
}

void Clear() { Entries().clear(); }

}  // namespace engine::DebugMenu
