#pragma once
// The cash-out screen's content and the templates of its cards and transaction rows.
namespace engine {
class GameObject;
}

namespace scene {
void BuildCashOutPanel(engine::GameObject& panel);
}  // namespace scene
