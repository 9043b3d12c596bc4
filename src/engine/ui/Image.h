#pragma once
// A sprite (or, without one, a flat colour) stretched over the element's rectangle; a filled image
// shows only part of it: a horizontal or vertical bar, or a radial sector.
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct Rect;

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where the fill starts: Horizontal Left/Right, Vertical Bottom/Top, Radial360 Bottom/Right/Top/Left.
enum class FillOrigin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

class Image : public Graphic {
 public:
  SpritePtr sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  FillOrigin fillOrigin = FillOrigin::Bottom;
  float fillAmount = 1;  // 0..1
  bool fillClockwise = true;

  // Sizes the rectangle to the sprite's size in units.
  void SetNativeSize();

  void DrawGraphic(DrawContext& context, const Canvas& canvas) override;
  void PrepareGraphic(DrawContext& context, const Canvas& canvas) override;

  // The filled shape as a fan around its first point, in normalised [0, 1] coordinates of the
  // rectangle (x right, y up); empty when nothing shows.
  std::vector<Vec2> FillPolygon() const;

 private:
  // The sprite's size on screen in pixels, the size it is rasterised at.
  Vec2 DrawnSize(const Rect& r, const DrawContext& context, const Canvas& canvas) const;
};

}  // namespace engine
