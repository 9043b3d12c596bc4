/*
 * Empties three stores unconditionally, but the player record and its balances only while a
 * PlayerManager instance exists.
 */
#include "player/ProgressReset.h"

#include "player/ABTest.h"
#include "player/CashTransactions.h"
#include "player/PendingRewards.h"
#include "player/PlayerManager.h"

void WipePlayerProgress() {
  ABTestData::Clear();
  PendingRewards::Clear();
  CashTransactions::Clear();
  if (auto* player = PlayerManager::Instance()) {
    player->DeletePlayerData();
    player->ClearMoney();
  }
}
