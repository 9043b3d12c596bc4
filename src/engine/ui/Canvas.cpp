/*
 * Lays out, clips and draws the UI tree below a canvas, and converts between screen pixels, canvas
 * units and world points. Drawing first places the rect transforms, then walks the hierarchy depth
 * first, narrowing the clip rectangle at each mask. In screen space the conversions go through the
 * scale factor and the canvas's own transform; in world space they go through the world camera.
 * The list of graphics for hit testing follows the same order as drawing, but ignores masks.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Each parent is placed before its children. Inactive objects are included, so their rects are
// already up to date when they are shown.
void LayoutBelow(const GameObject& object) {
  for (GameObject* child : object.children()) {
    if (child->destroyed()) continue;
    if (auto* rt = child->GetComponent<RectTransform>()) rt->Layout();
    LayoutBelow(*child);
  }
}

// An object's own graphics come before those of its children, as in DrawBelow. An inactive object
// cuts off its whole subtree.
void CollectGraphics(const GameObject& object, std::vector<Graphic*>& out) {
  if (!object.activeInHierarchy() || object.destroyed()) return;
  for (const auto& c : object.components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->IsAlive() && g->enabled()) out.push_back(g);
  for (const GameObject* child : object.children()) CollectGraphics(*child, out);
}

// Unlike drawing, this walk goes on through inactive objects, since those are the ones it
// prepares. Graphics that are themselves disabled are still skipped.
void PrepareBelow(const GameObject& object, DrawContext& context, const Canvas& canvas) {
  if (object.destroyed()) return;
  if (!object.activeInHierarchy())
    for (const auto& c : object.components())
      if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->IsAlive() && g->enabled())
        g->PrepareGraphic(context, canvas);
  for (const GameObject* child : object.children()) PrepareBelow(*child, context, canvas);
}

using Clip = std::optional<PixelRect>;

// The mask's rectangle in back-end pixels, cut down to `outer`.
PixelRect MaskRect(const RectTransform& rt, const Canvas& canvas, const DrawContext& context,
                   const Clip& outer) {
  Vec3 corners[4];
  rt.GetWorldCorners(corners);
  // Taking the minimum and maximum over all four corners gives the enclosing upright box,
  // whichever way y runs and even when the mask is rotated.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vec3& c : corners) {
    const Vec2 p = context.ToPixel(canvas.WorldToScreen(c, context.screen));
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  // Edges round outwards so that partly covered pixels stay visible: x from 10.3 to 20.2 becomes
  // 10 to 21, a width of 11. An outer clip ending at 15 cuts that to 5.
  int left = static_cast<int>(std::floor(x0)), top = static_cast<int>(std::floor(y0));
  int right = static_cast<int>(std::ceil(x1)), bottom = static_cast<int>(std::ceil(y1));
  if (outer) {
    left = std::max(left, outer->x), top = std::max(top, outer->y);
    right = std::min(right, outer->x + outer->width), bottom = std::min(bottom, outer->y + outer->height);
  }
  // A mask entirely outside the outer one would give a negative size; 0 marks it as hiding
  // everything.
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Draws the graphics below `object` in hierarchy order, each clipped by the masks above it.
void DrawBelow(const GameObject& object, DrawContext& context, const Canvas& canvas, Clip clip,
               Clip& applied) {
  if (!object.activeInHierarchy() || object.destroyed()) return;
  // The clip is passed by value, so this narrowing reaches the object's own graphics and its
  // descendants but not its siblings.
  if (object.GetComponent<RectMask2D>())
    if (const auto* rt = object.GetComponent<RectTransform>()) clip = MaskRect(*rt, canvas, context, clip);
  const bool hidden = clip && (clip->width == 0 || clip->height == 0);
  for (const auto& c : object.components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (!g || !g->IsAlive() || !g->enabled() || hidden) continue;
    // The applied clip is shared by the whole walk, so the renderer is told only when the
    // rectangle really changes.
    if (clip != applied) {
      context.renderer.SetClipRect(clip ? &*clip : nullptr);
      applied = clip;
    }
    g->DrawGraphic(context, canvas);
  }
  for (const GameObject* child : object.children()) DrawBelow(*child, context, canvas, clip, applied);
}

}  // namespace

float CanvasScaler::ScaleFactor(Vec2 screen) const {
  // An unset or empty size would lead to a division by zero or the logarithm of zero, so the scale
  // stays at 1.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  if (screenMatchMode == ScreenMatchMode::Expand)
    return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
  // Blending logarithms treats doubling and halving as opposites: ratios 2 and 0.5 at match 0.5
  // give 1, where a plain average would give 1.25.
  const float logWidth = std::log2(screen.x / referenceResolution.x);
  const float logHeight = std::log2(screen.y / referenceResolution.y);
  return std::exp2(Lerp(logWidth, logHeight, matchWidthOrHeight));
}

Vec2 Canvas::CurrentScreen() {
  return {static_cast<float>(Input::screenWidth()), static_cast<float>(Input::screenHeight())};
}

bool Canvas::isRootCanvas() const {
  for (const GameObject* g = gameObject().parent(); g; g = g->parent())
    if (g->GetComponent<Canvas>()) return false;
  return true;
}

float Canvas::scaleFactor(Vec2 screen) const {
  if (renderMode == RenderMode::WorldSpace) return 1;
  const auto* scaler = GetComponent<CanvasScaler>();
  return scaler ? scaler->ScaleFactor(screen) : 1.f;
}

Vec2 Canvas::size(Vec2 screen) const {
  if (renderMode == RenderMode::WorldSpace) {
    const auto* rt = GetComponent<RectTransform>();
    return rt ? rt->sizeDelta() : Vec2{0, 0};
  }
  return screen / scaleFactor(screen);
}

// On a 540 x 960 screen at scale 0.5, the top right corner (540, 960) becomes (270, 480) / 0.5 =
// (540, 960) units.
Vec2 Canvas::ScreenToCanvas(Vec2 p, Vec2 screen) const { return (p - screen * 0.5f) / scaleFactor(screen); }

Vec2 Canvas::CanvasToScreen(Vec2 p, Vec2 screen) const { return screen * 0.5f + p * scaleFactor(screen); }

Vec2 Canvas::WorldToScreen(Vec3 world, Vec2 screen) const {
  if (renderMode == RenderMode::WorldSpace) return View::WorldToScreen(world, screen);
  // The inverse transform takes out the canvas's own position and scale, leaving canvas units
  // measured from its centre.
  return CanvasToScreen(transform().InverseTransformPoint(world).xy(), screen);
}

Vec3 Canvas::ScreenToWorld(Vec2 p, Vec2 screen) const {
  if (renderMode == RenderMode::WorldSpace) return View::ScreenToWorld(p, screen);
  return transform().TransformPoint(ScreenToCanvas(p, screen));
}

void Canvas::Layout() { LayoutBelow(gameObject()); }

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
  std::vector<Graphic*> out;
  CollectGraphics(gameObject(), out);
  return out;
}

void Canvas::Draw(DrawContext& context) {
  Layout();
  Clip applied;
  DrawBelow(gameObject(), context, *this, std::nullopt, applied);
  // Without this reset, whatever is drawn next would still be cut to the last mask.
  if (applied) context.renderer.SetClipRect(nullptr);
}

void Canvas::PrepareHidden(DrawContext& context) { PrepareBelow(gameObject(), context, *this); }

}  // namespace engine
