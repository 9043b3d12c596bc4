// Drawing cost: one full 540 x 960 frame of 150 sprites (board art at its natural sizes, some
// rotated) and 20 text labels, through the SDL back end. In a window (run it under xvfb-run, or
// with a display) when a video driver is available, and into a software surface; the window case
// includes presenting the frame. Textures are warm after the first frame, as in the game.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchWindow.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
constexpr int kWidth = 540, kHeight = 960;

void BuildFrame(engine::Scene& scene) {
  const char* art[] = {"brick_coin", "brick_token", "obstacle", "ball_normal", "ball_bouncy"};
  for (int i = 0; i < 150; ++i) {
    auto& go = scene.CreateGameObject("sprite");
    go.transform().SetLocalPosition(
        {static_cast<float>(-480 + (i % 12) * 87), static_cast<float>(-820 + (i / 12) * 130)});
    go.transform().SetLocalRotation(static_cast<float>((i * 37) % 90));
    auto& r = go.AddComponent<engine::SpriteRenderer>();
    r.sprite = engine::LoadSprite(std::string("images/default/") + art[i % 5]);
    r.sortingOrder = i % 3;
  }
  auto& canvasObject = scene.CreateGameObject("canvas");
  canvasObject.AddComponent<engine::Canvas>().sortingOrder = 10;
  canvasObject.AddComponent<engine::CanvasScaler>().matchWidthOrHeight = 1;
  for (int i = 0; i < 20; ++i) {
    auto& go = scene.CreateGameObject("label", &canvasObject);
    go.AddComponent<engine::RectTransform>().SetCentered({500, 60}, {(i % 2) * 500.f - 250, 900 - i * 90.f});
    auto& t = go.AddComponent<engine::Text>();
    t.text = "Coins +" + std::to_string(1234 * (i + 1));
    t.fontSize = 36;
    t.alignment = engine::TextAnchor::MiddleCenter;
  }
}

void DrawFrames(benchmark::State& state, engine::SdlRenderer& renderer, bool present) {
  engine::Input::SetScreenSize(kWidth, kHeight);
  engine::Scene scene;
  BuildFrame(scene);
  engine::DrawScene(scene, renderer);  // warm the texture and glyph caches
  for (auto _ : state) {
    engine::DrawScene(scene, renderer);
    if (present) renderer.Present();
  }
}

void BM_DrawFrameWindow(benchmark::State& state) {
  bench::BenchWindow window(state, kWidth, kHeight, SDL_INIT_VIDEO, SDL_WINDOW_HIDDEN);
  if (window.renderer) DrawFrames(state, *window.renderer, true);
}
BENCHMARK(BM_DrawFrameWindow)->Unit(benchmark::kMillisecond);

void BM_DrawFrameSoftwareSurface(benchmark::State& state) {
  auto renderer = engine::SdlRenderer::ForSurface(kWidth, kHeight);
  if (!renderer) {
    state.SkipWithError("no software renderer");
    return;
  }
  DrawFrames(state, *renderer, false);
}
BENCHMARK(BM_DrawFrameSoftwareSurface)->Unit(benchmark::kMillisecond);

}  // namespace
