/*
 * Compares the store's state with the last one reported on every update and acts on a change only,
 * so a lasting failure raises one tip.
 */
#include "ui/SaveStatusTip.h"

#include "common/GameTool.h"
#include "engine/platform/SettingsStore.h"

void SaveStatusTip::Update() {
  const engine::SettingsStore* store = engine::SettingsStore::Current();
  if (!store) return;
  const bool saving = store->saving();
  if (!saving && !mShown) GameTool::ShowTip(TIP, TIP_SECONDS);
  if (saving && mShown) GameTool::HideTip(TIP);
  mShown = !saving;
}
