#pragma once
// A component that draws: sprite renderers, particle systems, line renderers and canvases.
// DrawScene draws them by sorting order, then by their place in the hierarchy.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"

namespace engine {

class Scene;

// What a drawable needs for one frame: the back end and the screen it draws to.
struct DrawContext {
  Renderer& renderer;
  Vec2 screen;  // pixels

  // Screen (bottom left, y up) to the back end's pixels (top left, y down).
  Vec2 ToPixel(Vec2 screenPoint) const { return {screenPoint.x, screen.y - screenPoint.y}; }
  Vec2 WorldToPixel(Vec3 world) const { return ToPixel(View::WorldToScreen(world, screen)); }
};

class Drawable : public Component {
 public:
  // Higher is drawn in front; equal orders keep the hierarchy order.
  int sortingOrder = 0;

  virtual void Draw(DrawContext& context) = 0;
  // False for drawables that another one draws as part of itself (nested canvases).
  virtual bool DrawnOnItsOwn() const { return true; }
  // Tells the renderer's Prepare what the parts of it that are hidden now would draw.
  virtual void PrepareHidden(DrawContext& context) { (void)context; }
};

// Draws every active, enabled drawable of the scene onto `renderer` after clearing it.
void DrawScene(const Scene& scene, Renderer& renderer, Color background = Color::Hex(0x7CC8F8));

// Distance between two pixel points (drawn sizes of quads).
inline float PixelDistance(Vec2 a, Vec2 b) { return (b - a).Length(); }

}  // namespace engine
