#pragma once
// The trigger zone of a pot. A ball in a bottom pot (1 to 4) fires that pot's skill and is
// removed; a ball through the moving pot (0) asks the board to start the slot machine and keeps
// falling. Only balls count, each at most once, however many of its contacts begin.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class PotColliderController : public engine::Component {
 public:
  static constexpr int MOVE_POT_INDEX = 0;
  static constexpr int FIRST_BOTTOM_POT = 1;
  static constexpr int LAST_BOTTOM_POT = 4;
  static constexpr const char* SLOTS_START_WORD = "common/word_slots_start";
  // The slot-start word shows this far above the moving pot (board units), clear of the pot.
  static constexpr float SLOTS_WORD_RISE = 80;

  int PotIndex = 0;  // scene setting
  int mPotIndex = 0;

  void Start() override { mPotIndex = PotIndex; }
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void OnHitMovePot();
  void OnHitBottomPot();
  // The pot object: the parent of the pot's visual object, which holds this zone.
  engine::GameObject* GetPot() const;

 private:
  // Balls that already went through (a moving pot's balls live on).
  std::vector<engine::Ref<engine::GameObject>> mSeenBalls;
  bool FirstEntry(engine::GameObject& ball);
};
