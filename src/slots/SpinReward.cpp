/*
 * Turns a drawn wheel prize into a stored entry of kind and whole number, and later turns that
 * entry into player balance. Store only writes the entry; the credit comes later, from Take for
 * one id or from PayStored for whatever is left. Both go through Credit, which has to undo exactly
 * the units that ToStored chose.
 */
#include "slots/SpinReward.h"

#include <cmath>

#include "board/GameCanvasController.h"
#include "common/GameTool.h"
#include "common/Money.h"
#include "common/PlayLedger.h"
#include "player/PendingRewards.h"
#include "player/PlayerManager.h"

using P = PendingRewards;

std::optional<SpinReward::Stored> SpinReward::ToStored(const SpinItem& item) {
  switch (item.type) {
    case ITEM_ID::COIN:
      return Stored{P::SPIN_COINS, static_cast<int32_t>(Money::ToCents(item.value))};
    case ITEM_ID::TOKEN:
      // Rounding keeps a float product just below a whole number from losing a hundredth; 500
      // tokens become 50000 here and 500 again in Credit.
      return Stored{P::SPIN_TOKENS, static_cast<int32_t>(std::lround(static_cast<double>(item.value) * 100))};
    case ITEM_ID::BALL:
      return Stored{P::SPIN_BALLS, static_cast<int32_t>(item.value)};
    default:
      return std::nullopt;
  }
}

int64_t SpinReward::Store(const SpinItem& item) {
  const std::optional<Stored> stored = ToStored(item);
  return stored ? P::Add(stored->kind, stored->value) : 0;
}

bool SpinReward::Take(int64_t id) {
  for (const P::Entry& e : P::Entries())
    if (e.id == id) {
      Credit(e.kind, e.value);
      if (e.kind == P::SPIN_COINS)
        if (GameCanvasController* board = GameTool::GetGameCanvasController())
          board->PlayGetCoinAnimation(Money::FromCents(e.value));
      P::Remove(id);
      return true;
    }
  return false;
}

int SpinReward::PayStored() {
  int paid = 0;
  for (P::Kind kind : P::SPIN_KINDS)
    paid += P::PayStored(kind, [kind](int32_t value) { Credit(kind, value); });
  return paid;
}

void SpinReward::Credit(int32_t kind, int32_t value) {
  PlayerManager* player = PlayerManager::Instance();
  if (!player) return;
  // Lives until the function returns, so it spans whichever of the calls below runs.
  PlayLedger::Scope source(PlayLedger::Source::Wheel);
  if (kind == P::SPIN_COINS) player->AddCoin(Money::FromCents(value));
  if (kind == P::SPIN_TOKENS) player->AddToken(static_cast<float>(value) / 100);
  if (kind == P::SPIN_BALLS) player->ChangeBall(value);
}
