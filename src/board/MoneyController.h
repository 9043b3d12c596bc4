#pragma once
// A coin or token brick. Every contact costs it one hit point and pays the player at once; after
// a hit it ignores further hits for timeInvincible seconds. At zero hit points it frees its cell
// and disappears. Its image's opacity shows the hit points left.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {
class Image;
}
class BrickPauses;
class GameCanvasController;

class MoneyController : public engine::Component {
 public:
  static constexpr int COIN_TYPE = 1;
  static constexpr int TOKEN_TYPE = 2;
  static constexpr float TOKEN_PER_HIT = 5;
  static constexpr float COIN_PER_HIT = 0.05f;

  float HP_MAX = 1;
  float hp = 1;
  int type = COIN_TYPE;
  int mIndex = 0;
  bool isInvincible = false;
  float invincibleTimer = 0;
  float timeInvincible = 0.2f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnCollisionEnter2D(engine::Collision2D&) override { beHit(1); }
  void OnCollisionStay2D(engine::Collision2D&) override { beHit(1); }

  void beHit(int amount);
  // A hit of the hit points left, truncated toward zero.
  void Kill();
  void SetHp(float value);
  float GetHp() const { return hp; }
  void SetIndex(int index) { mIndex = index; }
  int GetIndex() const { return mIndex; }
  void PlayAudio();

 private:
  friend class BrickPauses;
  // In its pause it hears no stays (they would pay nothing) and its scene's BrickPauses counts the
  // pause down, in every update in which the brick would be updated.
  void Pause(bool on);
  // One update's count: false once the pause is over; then EndPause. CountPauseDown does both.
  bool TickPause() {
    if (!runs()) return true;  // not updated: the pause waits
    if (!isInvincible) return false;
    invincibleTimer -= engine::Time::deltaTime;
    return invincibleTimer >= 0;
  }
  bool CountPauseDown();
  [[gnu::noinline]] void EndPause();
  void UpdateOpacity();
  void Break(GameCanvasController* board);

  bool mCounted = false;  // on its scene's BrickPauses
  // Its scene's, from Awake on: a brick that awoke hears of its destruction, so the list never
  // keeps it past its memory.
  engine::Ref<BrickPauses> mPauses;

  // The first live image the last look-up found: the first still while it lives.
  engine::Ref<engine::Image> mImage;
};
