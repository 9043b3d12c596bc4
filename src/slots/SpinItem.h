#pragma once
// One prize of the AD spin wheel: what it pays, where it sits on the wheel, how its slice looks,
// and its weight by coin band.
#include <string>

#include "common/RandomObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "player/GameConfig.h"

// The look of a prize's amount: the game has one typeface, so a font is a size and a colour.
struct SpinFont {
  int size = 40;
  engine::Color color = engine::Color::White();
};

struct SpinItem : RandomObject {
  int id = 0;
  float value = 0;
  float angle = 0;  // wheel rotation about z, degrees, that puts this prize under the pointer
  std::string icon;
  ITEM_ID type = ITEM_ID::NONE;
  SpinFont coin_font;
  SpinFont token_font;

  // Coins as the value is written ("0.5"); other kinds in the short form ("1.5K").
  std::string valueText() const;
  const SpinFont& font() const { return type == ITEM_ID::COIN ? coin_font : token_font; }
  engine::SpritePtr sprite() const;
};
