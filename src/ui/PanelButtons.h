#pragma once
// Finds a named button below a panel and puts a handler on its click.
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace PanelButtons {
// False (with a log line) when `root` has no object of that name with a button.
bool OnClick(engine::GameObject& root, const std::string& name, std::function<void()> handler);
}  // namespace PanelButtons
