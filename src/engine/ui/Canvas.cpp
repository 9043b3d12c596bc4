#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

void LayoutBelow(const GameObject& object) {
  for (GameObject* child : object.children()) {
    if (child->destroyed()) continue;
    if (auto* rt = child->GetComponent<RectTransform>()) rt->Layout();
    LayoutBelow(*child);
  }
}

void CollectGraphics(const GameObject& object, std::vector<Graphic*>& out) {
  if (!object.activeInHierarchy() || object.destroyed()) return;
  for (const auto& c : object.components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->IsAlive() && g->enabled()) out.push_back(g);
  for (const GameObject* child : object.children()) CollectGraphics(*child, out);
}

}  // namespace

float CanvasScaler::ScaleFactor(Vec2 screen) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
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

Vec2 Canvas::ScreenToCanvas(Vec2 p, Vec2 screen) const { return (p - screen * 0.5f) / scaleFactor(screen); }

Vec2 Canvas::CanvasToScreen(Vec2 p, Vec2 screen) const { return screen * 0.5f + p * scaleFactor(screen); }

Vec2 Canvas::WorldToScreen(Vec3 world, Vec2 screen) const {
  if (renderMode == RenderMode::WorldSpace) return View::WorldToScreen(world, screen);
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
  for (Graphic* g : GraphicsInDrawOrder()) g->DrawGraphic(context, *this);
}

}  // namespace engine
