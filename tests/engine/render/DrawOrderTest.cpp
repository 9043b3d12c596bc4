#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Drawable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Records the sprite of each draw and the first vertex's pixel.
class RecordingRenderer : public engine::NullRenderer {
 public:
  RecordingRenderer() : NullRenderer(540, 960) {}
  void DrawTriangles(const engine::Sprite* sprite, engine::Vec2 drawn, const engine::Vertex* v, int n,
                     const int* i, int ni) override {
    names.push_back(sprite ? sprite->name : "-");
    first.push_back(v[0].position);
    sizes.push_back(drawn);
    NullRenderer::DrawTriangles(sprite, drawn, v, n, i, ni);
  }
  std::vector<std::string> names;
  std::vector<engine::Vec2> first, sizes;
};

engine::SpritePtr Named(const char* name, engine::Vec2 size) {
  auto s = std::make_shared<engine::Sprite>();
  s->name = name;
  s->size = size;
  return s;
}

}  // namespace

TEST(DrawScene, SortingOrderThenHierarchyAcrossSpritesAndCanvases) {
  engine::Input::SetScreenSize(540, 960);
  engine::Scene scene;
  auto sprite = [&](const char* name, int order,
                    engine::GameObject* parent = nullptr) -> engine::SpriteRenderer& {
    auto& r = scene.CreateGameObject(name, parent).AddComponent<engine::SpriteRenderer>();
    r.sprite = Named(name, {100, 100});
    r.sortingOrder = order;
    return r;
  };
  sprite("sky", 0);
  auto& board = sprite("board", 5);
  sprite("ball", 5, &board.gameObject());  // same order: after its parent
  sprite("tree", 16);
  auto& hidden = sprite("hidden", 1);
  hidden.gameObject().SetActive(false);
  auto& canvasObject = scene.CreateGameObject("ui");
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  canvas.sortingOrder = 10;
  canvasObject.AddComponent<engine::CanvasScaler>().matchWidthOrHeight = 1;
  auto& panel = scene.CreateGameObject("panel", &canvasObject);
  panel.AddComponent<engine::RectTransform>().SetCentered({200, 100}, {100, 0});
  panel.AddComponent<engine::Image>().sprite = Named("panel", {200, 100});
  auto& nested = scene.CreateGameObject("nested", &panel);
  nested.AddComponent<engine::Canvas>().sortingOrder = -100;  // drawn in place by its root canvas
  nested.AddComponent<engine::RectTransform>().SetCentered({10, 10});
  nested.AddComponent<engine::Image>().sprite = Named("badge", {10, 10});

  RecordingRenderer r;
  engine::DrawScene(scene, r);
  EXPECT_EQ(r.names, (std::vector<std::string>{"sky", "board", "ball", "panel", "badge", "tree"}));

  // On a 540 x 960 screen a board unit is half a pixel: the 100-unit sky at the centre spans
  // pixels 245..295, and the panel (canvas units match the reference height) is 100 x 50 pixels,
  // its top-left corner at (270 + 50 - 50, 480 - 25).
  EXPECT_NEAR(r.first[0].x, 245, 1e-3);
  EXPECT_NEAR(r.first[0].y, 455, 1e-3);
  EXPECT_NEAR(r.sizes[3].x, 100, 1e-3);
  EXPECT_NEAR(r.sizes[3].y, 50, 1e-3);
  EXPECT_NEAR(r.first[3].x, 270, 1e-3);
  EXPECT_NEAR(r.first[3].y, 455, 1e-3);

  board.flipX = true;
  board.sortingOrder = 20;  // the parent moves in front; its child keeps its own order
  r.names.clear();
  engine::DrawScene(scene, r);
  EXPECT_EQ(r.names, (std::vector<std::string>{"sky", "ball", "panel", "badge", "tree", "board"}));
  engine::Input::Reset();
}
