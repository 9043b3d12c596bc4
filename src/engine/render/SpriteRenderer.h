#pragma once
// Draws a sprite centred on its object, sized sprite size / pixels per unit times the object's
// world scale, rotated with it.
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Drawable {
 public:
  SpritePtr sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;

  void Draw(DrawContext& context) override;
  // The four world corners (top left, top right, bottom right, bottom left); false without a sprite.
  bool WorldCorners(Vec3 out[4]) const;
};

}  // namespace engine
