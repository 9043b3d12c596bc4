#include "slots/ADSlotsAgainTipPanelController.h"

#include "board/GameCanvasController.h"
#include "common/GameTool.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "player/PendingRewards.h"

void ADSlotsAgainTipPanelController::Start() {
  FramedPanelController::Start();
  engine::GameObject* child = gameObject().FindDeep(FREE_AD_NAME);
  button = child ? child->GetComponent<engine::Button>() : nullptr;
  if (button) button->onClick.AddListener([this] { OnClickFreeAD(); });
}

void ADSlotsAgainTipPanelController::OnClickFreeAD() {
  GameTool::PreventMultipleClicks(button.get(), RewardedVideoRequest::BLOCK_SECONDS);
  mVideo.Start(*this, [this](bool pResult) { OnRewardedVideoClosed(pResult); });
}

void ADSlotsAgainTipPanelController::OnRewardedVideoClosed(bool pResult) {
  if (!mVideo.Watched(pResult)) return;
  // The entry is on disk until the machine holds the spin: its count of paid re-spins is saved
  // with the same write that drops the entry.
  PendingRewards::Pay(PendingRewards::SLOTS_RESPIN, 1, [](int32_t) {
    if (GameCanvasController* board = GameTool::GetGameCanvasController()) board->StartSlots(true);
  });
  OnClose();
}
