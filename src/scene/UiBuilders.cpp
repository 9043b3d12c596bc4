/*
 * Creates child objects with the components a UI element needs, so that scene code gives just
 * names, art and placement. The image, colour and text builders all start from MakeRect and then
 * add and fill their own component. MakeImage gets its sprite through ThemeManager, whose instance
 * must exist by then.
 */
#include "scene/UiBuilders.h"

#include "common/ThemeManager.h"
#include "engine/core/Scene.h"
#include "engine/render/View.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace scene {

engine::Canvas& MakeCanvas(engine::Scene& scene, const char* name, int sortingOrder) {
  engine::GameObject& go = scene.CreateGameObject(name);
  auto& canvas = go.AddComponent<engine::Canvas>();
  canvas.sortingOrder = sortingOrder;
  go.AddComponent<engine::CanvasScaler>().screenMatchMode = engine::ScreenMatchMode::Expand;
  return canvas;
}

engine::GameObject& MakeRect(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                             engine::Vec2 position) {
  engine::GameObject& go = parent.scene().CreateGameObject(name, &parent);
  go.AddComponent<engine::RectTransform>().SetCentered(size, position);
  return go;
}

engine::Image& MakeImage(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                         engine::Vec2 position, engine::Vec2 size) {
  engine::GameObject& go = MakeRect(parent, name, size, position);
  auto& image = go.AddComponent<engine::Image>();
  image.sprite = ThemeManager::Instance()->loadImagePath(sprite);
  // Must follow the sprite assignment, since the native size comes from the sprite. Only a size
  // with both parts zero counts as not given.
  if (size == engine::Vec2{}) image.SetNativeSize();
  return image;
}

engine::Image& MakeColorRect(engine::GameObject& parent, const std::string& name, engine::Color color,
                             engine::Vec2 size, engine::Vec2 position) {
  auto& image = MakeRect(parent, name, size, position).AddComponent<engine::Image>();
  image.color = color;
  return image;
}

void PinToTop(engine::GameObject& object) {
  auto* rt = object.GetComponent<engine::RectTransform>();
  if (!rt) return;
  const engine::Vec2 at = rt->anchoredPosition();
  rt->SetAnchors({0.5f, 1}, {0.5f, 1});
  // Turns an offset from the centre into one from the top edge: with a reference height of 1920, y
  // 800 becomes 800 - 960 = -160. This expects a centre-anchored object, so a second call would
  // shift it by another 960.
  rt->SetAnchoredPosition({at.x, at.y - engine::View::kReferenceHeight / 2});
}

engine::Text& MakeText(engine::GameObject& parent, const std::string& name, const std::string& text,
                       int fontSize, engine::Vec2 size, engine::Vec2 position, engine::TextAnchor alignment,
                       engine::Color color) {
  auto& label = MakeRect(parent, name, size, position).AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.alignment = alignment;
  label.color = color;
  return label;
}

}  // namespace scene
