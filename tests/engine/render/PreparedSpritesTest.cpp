// Sprites and glyphs of hidden UI made ahead: drawn once shown from what was made ahead when nothing
// changed meanwhile, and every frame the same as a renderer that made nothing ahead.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Drawable.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/RenderedPixels.h"

namespace {
constexpr int kWidth = 108, kHeight = 192;

// A canvas with a shown bar and a hidden panel holding a frame, a star and a title.
struct PanelScene {
  engine::Scene scene;
  engine::GameObject* canvas;
  engine::GameObject* panel;
  engine::RectTransform* frame;

  PanelScene() {
    engine::Input::SetScreenSize(kWidth, kHeight);
    canvas = &scene.CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto& scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler.referenceResolution = {540, 960};
    scaler.matchWidthOrHeight = 1;
    Add("Bar", *canvas, "images/default/common/hud_bg", {200, 60}, {0, 400});
    panel = &scene.CreateGameObject("Panel", canvas);
    panel->AddComponent<engine::RectTransform>().SetCentered({430, 360}, {0, 0});
    frame = &Add("Frame", *panel, "images/default/common/panel_frame_small", {430, 360}, {0, 0});
    Add("Star", *panel, "images/default/common/star_full", {60, 60}, {0, -40});
    auto& title = scene.CreateGameObject("Title", panel);
    title.AddComponent<engine::RectTransform>().SetCentered({400, 80}, {0, 100});
    auto& label = title.AddComponent<engine::Text>();
    label.fontSize = 60;
    label.text = "Rate it";  // five glyphs
    panel->SetActive(false);
  }
  engine::RectTransform& Add(const char* name, engine::GameObject& parent, const char* sprite,
                             engine::Vec2 size, engine::Vec2 at) {
    auto& go = scene.CreateGameObject(name, &parent);
    auto& rt = go.AddComponent<engine::RectTransform>();
    rt.SetCentered(size, at);
    go.AddComponent<engine::Image>().sprite = engine::LoadSprite(sprite);
    return rt;
  }
};

testsupport::Pixels Fresh(const engine::Scene& scene) {
  auto renderer = engine::SdlRenderer::ForSurface(kWidth, kHeight);
  engine::DrawScene(scene, *renderer);
  return testsupport::ReadPixels(*renderer);
}

using PreparedSprites = testsupport::SoftwareRendering;

}  // namespace

TEST_F(PreparedSprites, HiddenPanelIsDrawnFromWhatWasMadeAheadAndLooksTheSame) {
  struct Case {
    const char* what;
    bool canvasHidden;  // as the game's UI root while no panel shows
    bool resized;       // the frame, after it was prepared
    size_t sprites, glyphs;
  };
  const Case cases[] = {
      {"shown as prepared", false, false, 2, 5},
      {"under a hidden canvas, the bar too", true, false, 3, 5},
      {"the frame resized after preparing", false, true, 1, 5},
  };
  for (const Case& c : cases) {
    PanelScene s;
    s.canvas->SetActive(!c.canvasHidden);
    auto renderer = engine::SdlRenderer::ForSurface(kWidth, kHeight);
    ASSERT_TRUE(renderer);
    for (int frame = 0; frame < 3; ++frame) {
      engine::DrawScene(s.scene, *renderer);
      renderer->Present();
    }
    renderer->FinishPreparing();
    EXPECT_EQ(renderer->preparedTaken() + renderer->preparedGlyphsTaken(), 0u) << c.what;
    if (c.resized) s.frame->SetSizeDelta({300, 200});
    s.canvas->SetActive(true);
    s.panel->SetActive(true);
    engine::DrawScene(s.scene, *renderer);
    EXPECT_EQ(renderer->preparedTaken(), c.sprites) << c.what;
    EXPECT_EQ(renderer->preparedGlyphsTaken(), c.glyphs) << c.what;
    EXPECT_EQ(testsupport::ReadPixels(*renderer), Fresh(s.scene)) << c.what;
  }
}
