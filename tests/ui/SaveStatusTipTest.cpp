/*
 * Checks the warning shown while settings cannot be written. The fixture builds a small scene of
 * its own: a tip canvas with label and TipController, a canvas registry, and the SaveStatusTip
 * object. Tests then make Flush fail or succeed and step a frame before looking at the canvas.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "support/HeadlessFixture.h"
#include "ui/CanvasManager.h"
#include "ui/SaveStatusTip.h"
#include "ui/TipController.h"

namespace {

class SaveStatusTipTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    tipCanvas = &scene().CreateGameObject(CanvasManager::TIP_CANVAS);
    label = &scene().CreateGameObject(TipController::LABEL_NAME, tipCanvas).AddComponent<engine::Text>();
    tipCanvas->AddComponent<TipController>();
    scene()
        .CreateGameObject("registry")
        .AddComponent<CanvasManager>()
        .AddCanvas(CanvasManager::TIP_CANVAS, *tipCanvas);
    tipCanvas->SetActive(false);
    scene().CreateGameObject(SaveStatusTip::OBJECT_NAME).AddComponent<SaveStatusTip>();
    settings().SetInt("k", 1);
    settings().Flush();
  }
  // A full disk: the next write needs space the file may not take.
  void FillTheDisk() {
    settings().LimitFileGrowth(true);
    // A new key each time (big1, big2) gives the flush something to write, and 204800 characters
    // make the file need to grow.
    settings().SetString("big" + std::to_string(++mWrites), std::string(200 * 1024, 'x'));
    EXPECT_FALSE(settings().Flush());
  }
  void FreeSpace() {
    settings().LimitFileGrowth(false);
    EXPECT_TRUE(settings().Flush());
  }
  bool ShowsTheWarning() const {
    return tipCanvas->activeSelf() && label->text == "Progress is not being saved";
  }

  engine::GameObject* tipCanvas = nullptr;
  engine::Text* label = nullptr;

 private:
  int mWrites = 0;
};

TEST_F(SaveStatusTipTest, SaysOnceThatProgressIsNotSavedWhileWritesFail) {
  StepFrames(2);
  EXPECT_FALSE(tipCanvas->activeSelf());
  FillTheDisk();
  StepFrames(1);
  EXPECT_TRUE(ShowsTheWarning());
  // It closes after a while and stays closed while the store keeps retrying in vain.
  AdvanceSeconds(SaveStatusTip::TIP_SECONDS + 3);
  EXPECT_FALSE(tipCanvas->activeSelf());
  // Saving works again, then fails again: said again.
  FreeSpace();
  // This frame lets the tip notice the success. Without it the two failures would look like one,
  // and the warning would not be due again.
  StepFrames(1);
  FillTheDisk();
  StepFrames(1);
  EXPECT_TRUE(ShowsTheWarning());
}

TEST_F(SaveStatusTipTest, TheWarningGoesAsSoonAsSavingWorksAgain) {
  FillTheDisk();
  StepFrames(1);
  ASSERT_TRUE(ShowsTheWarning());
  FreeSpace();
  StepFrames(1);
  // One frame after the good write is enough, so the warning does not wait for its own time to run
  // out.
  EXPECT_FALSE(tipCanvas->activeSelf());
}

}  // namespace
