/*
 * Maps between an element's local units and the screen, going through the canvas highest up the
 * parent chain: hit tests go from screen to local, drawing goes from local to pixels.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::rootCanvas() const {
  Canvas* found = nullptr;
  // The walk doesn't stop at the first canvas: each one higher up replaces it, so nested canvases
  // yield the outermost.
  for (const GameObject* g = &gameObject(); g; g = g->parent())
    if (auto* c = g->GetComponent<Canvas>()) found = c;
  return found;
}

bool Graphic::ContainsScreenPoint(Vec2 screenPoint, Vec2 screen) const {
  const Canvas* canvas = rootCanvas();
  const RectTransform* rt = rectTransform();
  if (!canvas || !rt) return false;
  const Vec3 world = canvas->ScreenToWorld(screenPoint, screen);
  return rt->rect().Contains(transform().InverseTransformPoint(world).xy());
}

Vec2 Graphic::LocalToPixel(Vec2 local, const DrawContext& context, const Canvas& canvas) const {
  return context.ToPixel(canvas.WorldToScreen(transform().TransformPoint(local), context.screen));
}

float Graphic::PixelsPerLocalUnit(const DrawContext& context, const Canvas& canvas) const {
  const Vec2 o = LocalToPixel({0, 0}, context, canvas);
  const float sx = PixelDistance(o, LocalToPixel({100, 0}, context, canvas));
  const float sy = PixelDistance(o, LocalToPixel({0, 100}, context, canvas));
  // Each probe spans 100 units, so the sum over 200 is the mean scale: 200 and 300 pixels give
  // 2.5.
  return (sx + sy) / 200.f;
}

}  // namespace engine
