#pragma once
// The real game scene with known deployment links, a stand-in link opener, and short ways to reach
// panels, their children and the toast.
#include <gtest/gtest.h>

#include <string>

#include "GameSceneFixture.h"
#include "common/DeployConfig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "support/StandInOpener.h"
#include "ui/CanvasManager.h"
#include "ui/TipController.h"
#include "ui/UIManager.h"

class PanelTest : public GameSceneTest {
 protected:
  static constexpr const char* kStore = "https://store.example.org/brickfall?ref=rate&x=1";
  static constexpr const char* kTerms = "https://example.org/legal#terms";
  static constexpr const char* kContact = "help+brickfall@example.org";

  void SetUp() override {
    DeployConfig links;
    links.store_url = kStore;
    links.terms_url = kTerms;
    links.contact_address = kContact;
    DeployConfig::SetCurrent(links);
    GameSceneTest::SetUp();
  }
  void TearDown() override {
    GameSceneTest::TearDown();
    DeployConfig::SetCurrent(DeployConfig::LoadPackaged().config);
  }

  UIManager& ui() { return *UIManager::Instance(); }
  engine::GameObject& Panel(const char* name) { return ui().GetUIPanel(name)->gameObject(); }
  bool Shown(const char* name) { return Panel(name).activeSelf(); }
  // Shows the panel and runs its first frame.
  engine::GameObject& Open(const char* name) {
    ui().ShowUI(name);
    StepFrames(1);
    return Panel(name);
  }
  engine::GameObject& Child(const char* panel, const std::string& name) {
    engine::GameObject* go = Panel(panel).FindDeep(name);
    EXPECT_NE(go, nullptr) << panel << " has no " << name;
    return go ? *go : Panel(panel);
  }
  // The toast on screen, or "" when none shows.
  std::string Toast() {
    engine::GameObject* tips = CanvasManager::Instance()->GetCanvas(CanvasManager::TIP_CANVAS);
    if (!tips || !tips->activeSelf()) return "";
    engine::GameObject* label = tips->FindDeep(TipController::LABEL_NAME);
    return label ? label->GetComponent<engine::Text>()->text : "";
  }
  // Lets the toast run out.
  void ClearToast() { AdvanceSeconds(2); }

  testsupport::StandInOpener opener;
};
