#include "ui/SaveStatusTip.h"

#include "common/GameTool.h"
#include "engine/platform/SettingsStore.h"

void SaveStatusTip::Update() {
  const engine::SettingsStore* store = engine::SettingsStore::Current();
  if (!store) return;
  const engine::SettingsStore::SaveStatus status = store->saveStatus();
  if (!status.saving && mShown.empty()) {
    mShown = TIP_PREFIX + status.reason;
    GameTool::ShowTip(mShown, TIP_SECONDS);
  } else if (status.saving && !mShown.empty()) {
    GameTool::HideTip(mShown);
    mShown.clear();
  }
}
