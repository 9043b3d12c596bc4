#include "scene/PanelScene.h"

#include <functional>
#include <string>

#include "common/UIPanelName.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scene/AdPanelScene.h"
#include "scene/CashOutScene.h"
#include "scene/PanelContents.h"
#include "scene/SpinScene.h"
#include "scene/UiBuilders.h"
#include "ui/FramedPanelController.h"
#include "ui/UIEventTrigger.h"

namespace scene {
namespace {
using N = UIPanelName;

struct PanelKind {
  const char* name;
  bool small;  // the short frame
  bool back;   // a back control at the top left instead of a close control at the top right
  void (*content)(engine::GameObject&);  // adds the controller; null: the plain framed panel
};

constexpr PanelKind kPanels[] = {
    {N::UI_PANEL_RATE, true, false, &BuildRatePanel},
    {N::UI_PANEL_AD_TIP, false, false, nullptr},
    {N::UI_PANEL_REWARD_LIST, false, false, &BuildRewardListPanel},
    {N::UI_PANEL_AD_SKILL_TIP, false, false, nullptr},
    {N::UI_PANEL_AD_SLOTS_AGAIN, false, false, nullptr},
    {N::UI_PANEL_MENU, false, true, &BuildMenuPanel},
    {N::UI_PANEL_SPIN, false, false, &BuildSpinPanel},
    {N::UI_PANEL_FRUITS, false, true, &BuildFruitsPanel},
    {N::UI_PANEL_SHOP, false, true, &BuildShopPanel},
    {N::UI_PANEL_SETTINGS, true, true, &BuildSettingsPanel},
    {N::UI_PANEL_CASH_OUT, false, true, &BuildCashOutPanel},
};

void BuildPanel(engine::GameObject& uiCanvas, const PanelKind& kind) {
  const std::string name = kind.name;
  const engine::Vec2 size = kind.small ? engine::Vec2{860, 640} : engine::Vec2{860, 1000};
  engine::GameObject& panel = MakeRect(uiCanvas, name, size);
  // Under the frame, over the whole screen: takes the touches meant for a panel below this one.
  MakeColorRect(panel, "Shade", kPanelDim, {8000, 8000});
  MakeImage(panel, "Frame", kind.small ? "common/panel_frame_small" : "common/panel_frame");
  engine::Image& ribbon = MakeImage(panel, "TitleRibbon", "common/title_ribbon", {0, size.y / 2 - 10});
  // "panel_rate" -> "common/title_rate"
  MakeImage(ribbon.gameObject(), "Title", "common/title_" + name.substr(std::string("panel_").size()),
            {0, 10});
  const engine::Vec2 corner{size.x / 2 - 30, size.y / 2 - 30};
  engine::Image& control =
      kind.back ? MakeImage(panel, FramedPanelController::BACK_NAME, "common/btn_back", {-corner.x, corner.y})
                : MakeImage(panel, FramedPanelController::CLOSE_NAME, "common/btn_close", corner);
  control.gameObject().AddComponent<UIEventTrigger>();
  if (kind.content)
    kind.content(panel);
  else if (!BuildAdPanel(panel, name))
    panel.AddComponent<FramedPanelController>(name);
  // The control stays on top of the content.
  control.gameObject().SetAsLastSibling();
}
}  // namespace

void BuildPanels(engine::GameObject& uiCanvas) {
  static_assert(std::size(kPanels) == N::ALL.size());
  for (const PanelKind& kind : kPanels) BuildPanel(uiCanvas, kind);
}

namespace panel {
engine::GameObject& Button(engine::GameObject& parent, const std::string& name, const char* sprite,
                           const std::string& label, engine::Vec2 position, const char* icon) {
  engine::GameObject& button = MakeImage(parent, name, sprite, position, kButtonSize).gameObject();
  button.AddComponent<engine::Button>();
  // With an icon the label takes the part of the button right of it.
  engine::Vec2 labelBox{kButtonSize.x - 80, 80}, labelAt{0, 6};
  if (icon) {
    MakeImage(button, "Icon", icon, {-kButtonSize.x / 2 + 80, 6}, {84, 84}).raycastTarget = false;
    labelBox.x = kButtonSize.x - 150;
    labelAt.x = 52;
  }
  MakeText(button, "Label", label, 48, labelBox, labelAt);
  return button;
}
}  // namespace panel

}  // namespace scene
