#pragma once
// Base of the UI elements that draw (Image, Text): a colour, a raycast flag and the mapping of
// the element's local units to the screen through its root canvas.
#include "engine/core/Component.h"
#include "engine/render/Drawable.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::White();
  // Raycasts (and so pointer events) hit this element.
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  // The root canvas above (or on) this object; null when there is none.
  Canvas* rootCanvas() const;

  virtual void DrawGraphic(DrawContext& context, const Canvas& canvas) = 0;
  // Tells the renderer's Prepare what DrawGraphic would need (the element is hidden now).
  virtual void PrepareGraphic(DrawContext& context, const Canvas& canvas) {
    (void)context;
    (void)canvas;
  }

  // Whether the screen point (pixels, bottom left) lies inside the element's rectangle.
  bool ContainsScreenPoint(Vec2 screenPoint, Vec2 screen) const;

 protected:
  // A point in this object's local units to the back end's pixels.
  Vec2 LocalToPixel(Vec2 local, const DrawContext& context, const Canvas& canvas) const;
  // Back-end pixels per local unit (average of both axes), for rasterising at the drawn size.
  float PixelsPerLocalUnit(const DrawContext& context, const Canvas& canvas) const;
};

}  // namespace engine
