#pragma once
// A canvas draws the UI graphics below it in hierarchy order. A screen-space canvas covers the
// screen: its units are screen pixels divided by its scale factor (from a CanvasScaler on the same
// object), with (0, 0) at the screen centre and y up. A world-space canvas sits in the world like
// any object and is drawn through the world camera (View.h).
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Drawable.h"

namespace engine {

class Graphic;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

// How a scaler fits the reference resolution to the screen.
enum class ScreenMatchMode {
  MatchWidthOrHeight,  // the screen's width (0), its height (1) or a geometric blend
  Expand,              // the whole reference rectangle fits inside the screen, as the world camera
};

// Scales a screen-space canvas from a reference resolution.
class CanvasScaler : public Component {
 public:
  Vec2 referenceResolution{View::kReferenceWidth, View::kReferenceHeight};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;

  float ScaleFactor(Vec2 screen) const;
};

class Canvas : public Drawable {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;

  // No canvas above it in the hierarchy. Nested canvases are drawn by their root, in place.
  bool isRootCanvas() const;
  bool DrawnOnItsOwn() const override { return isRootCanvas(); }

  // Pixels per canvas unit on a screen of this size (1 without a scaler, and in world space).
  float scaleFactor(Vec2 screen) const;
  float scaleFactor() const { return scaleFactor(CurrentScreen()); }
  // The canvas rectangle in canvas units (screen space).
  Vec2 size(Vec2 screen) const;
  Vec2 size() const { return size(CurrentScreen()); }

  // Screen pixels (bottom left, y up) <-> canvas units (centre origin, y up), screen space.
  Vec2 ScreenToCanvas(Vec2 screenPoint, Vec2 screen) const;
  Vec2 ScreenToCanvas(Vec2 screenPoint) const { return ScreenToCanvas(screenPoint, CurrentScreen()); }
  Vec2 CanvasToScreen(Vec2 canvasPoint, Vec2 screen) const;
  Vec2 CanvasToScreen(Vec2 canvasPoint) const { return CanvasToScreen(canvasPoint, CurrentScreen()); }

  // A world point of an element below this canvas to screen pixels, and back (in the canvas plane).
  Vec2 WorldToScreen(Vec3 world, Vec2 screen) const;
  Vec3 ScreenToWorld(Vec2 screenPoint, Vec2 screen) const;

  // Re-places every rect transform below the canvas after a change of the screen size.
  void Layout();
  // Active, enabled graphics in draw order (first drawn first).
  std::vector<Graphic*> GraphicsInDrawOrder() const;

  void Draw(DrawContext& context) override;
  // Prepares the graphics below it whose objects are not shown now.
  void PrepareHidden(DrawContext& context) override;

  // The input layer's screen size.
  static Vec2 CurrentScreen();
};

}  // namespace engine
