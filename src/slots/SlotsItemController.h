#pragma once
// One reel: a vertical strip of twelve symbols scrolled through its window. A spin runs full laps
// and then stops exactly on the chosen symbol. Positions are the strip's local position.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class SlotsItemController : public engine::Component {
 public:
  // Child images of the strip: SYMBOL_PREFIX + 1 .. 12.
  static constexpr const char* SYMBOL_PREFIX = "Symbol";
  static constexpr int START_ROUND = 3;
  static constexpr int START_SPEED = 1188;
  static constexpr int SYMBOLS_PER_LAP = 10;

  int mRound = START_ROUND;
  engine::Vec2 mEndPosition{};
  bool mMove = false;
  int mInterval = -108;
  engine::Vec2 mLapEndPosition{};
  int mSpeed = 0;

  void Start() override;
  void FixedUpdate() override;

  void StartScroll(int endIndex);
  void SetToIndex(int index);
  // Where the strip stands when symbol `index` (1 to 12) fills the window.
  engine::Vec2 GetPositionWithIndex(int index) const;
  void resetItemPosition();
  bool GetMovingState() const { return mMove; }
  // Shows the themed image `path` at symbol position `index`.
  void ChangeImageWithIndex(int index, const std::string& path);

 private:
  void MoveTowards(engine::Vec2 target);
};
