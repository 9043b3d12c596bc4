#pragma once
// Small builders for the scene's UI objects. Positions and sizes are in canvas units, from the
// parent's centre.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
class Image;
class Canvas;
class Scene;
}  // namespace engine

namespace scene {

// What lies behind the panels is dimmed twice: by the UI canvas and again by each panel shown, so
// a panel opened over another one dims that one too (together about 55 %).
inline constexpr engine::Color kCanvasDim{0.05f, 0.08f, 0.2f, 0.31f};
inline constexpr engine::Color kPanelDim{0.05f, 0.08f, 0.2f, 0.35f};

// A root canvas whose 1080 x 1920 reference fits inside the screen, as the world camera's does.
engine::Canvas& MakeCanvas(engine::Scene& scene, const char* name, int sortingOrder);
// An empty UI object with a centred rectangle.
engine::GameObject& MakeRect(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                             engine::Vec2 position = {});
// An image of a themed sprite ("common/panel_frame"); size zero takes the sprite's own size.
engine::Image& MakeImage(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                         engine::Vec2 position = {}, engine::Vec2 size = {});
// A flat colour rectangle.
engine::Image& MakeColorRect(engine::GameObject& parent, const std::string& name, engine::Color color,
                             engine::Vec2 size, engine::Vec2 position = {});
// Keeps the object where it is on the reference screen but ties it to its parent's top edge, so
// that on taller screens it stays at the same distance from the top.
void PinToTop(engine::GameObject& object);
engine::Text& MakeText(engine::GameObject& parent, const std::string& name, const std::string& text,
                       int fontSize, engine::Vec2 size, engine::Vec2 position = {},
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                       engine::Color color = engine::Color::White());

}  // namespace scene
