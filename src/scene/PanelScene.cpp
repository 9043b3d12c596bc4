#include "scene/PanelScene.h"

#include <string>

#include "common/UIPanelName.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "scene/AdPanelScene.h"
#include "scene/UiBuilders.h"
#include "ui/FramedPanelController.h"
#include "ui/UIEventTrigger.h"

namespace scene {
namespace {
constexpr engine::Vec2 kFrameSize{860, 1000};

void BuildPanel(engine::GameObject& uiCanvas, const std::string& name) {
  engine::GameObject& panel = MakeRect(uiCanvas, name, kFrameSize);
  MakeImage(panel, "Frame", "common/panel_frame");
  engine::Image& ribbon = MakeImage(panel, "TitleRibbon", "common/title_ribbon", {0, kFrameSize.y / 2 - 10});
  // "panel_rate" -> "common/title_rate"
  MakeImage(ribbon.gameObject(), "Title", "common/title_" + name.substr(std::string("panel_").size()),
            {0, 10});
  engine::Image& close = MakeImage(panel, FramedPanelController::CLOSE_NAME, "common/btn_close",
                                   {kFrameSize.x / 2 - 30, kFrameSize.y / 2 - 30});
  close.gameObject().AddComponent<UIEventTrigger>();
  if (!BuildAdPanel(panel, name)) panel.AddComponent<FramedPanelController>(name);
}
}  // namespace

void BuildPanels(engine::GameObject& uiCanvas) {
  for (const char* name : UIPanelName::ALL) BuildPanel(uiCanvas, name);
}

}  // namespace scene
