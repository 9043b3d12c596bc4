#pragma once
// A coin or token brick. Every contact costs it one hit point and pays the player at once; after
// a hit it ignores further hits for timeInvincible seconds. At zero hit points it frees its cell
// and disappears. Its image's opacity shows the hit points left.
#include "engine/core/Component.h"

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
  // Counts the pause after a hit down.
  void Update() override;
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
  // In its pause it is updated, to count the pause down, and hears no stays: they would pay nothing.
  void Pause(bool on);
  void UpdateOpacity();
  void Break(GameCanvasController* board);
};
