#pragma once
// The content of each panel and the controller that runs it; panels without content of their own
// get the plain framed controller.
namespace engine {
class GameObject;
}

namespace scene {
void BuildRatePanel(engine::GameObject& panel);
void BuildMenuPanel(engine::GameObject& panel);
void BuildSettingsPanel(engine::GameObject& panel);
void BuildShopPanel(engine::GameObject& panel);
void BuildFruitsPanel(engine::GameObject& panel);
void BuildRewardListPanel(engine::GameObject& panel);
}  // namespace scene
