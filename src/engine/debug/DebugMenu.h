#pragma once
// Debug actions that components offer to the developer overlay (F1 with --debug). An action
// lives as long as the object that added it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine::DebugMenu {

// Whether the developer tools are on for this run (--debug): the overlay and the keys that act
// like its buttons. Off unless the program turns them on.
bool Enabled();
void SetEnabled(bool enabled);

void Add(const Object& owner, std::string label, std::function<void()> action);
// The labels of the live actions, in the order they were added.
std::vector<std::string> Labels();
// Runs the first live action with this label; false when there is none.
bool Run(const std::string& label);
void Clear();

}  // namespace engine::DebugMenu
