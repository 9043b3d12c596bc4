// The cached backdrop: every frame must look exactly as if it had been drawn from scratch.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Drawable.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/RenderedPixels.h"

namespace {
constexpr int kSteady = engine::BackdropCache::kSteadyFrames;

using testsupport::Pixels;
constexpr auto Read = testsupport::ReadPixels;

// What a window shows: a window's surface has no alpha of its own.
Pixels Colours(Pixels p) {
  for (uint32_t& v : p) v |= 0xFF000000u;
  return p;
}

// A sky over the whole screen, a cloud band and a ball that moves every frame, in front.
struct SkyScene {
  engine::Scene scene;
  engine::SpriteRenderer* sky;
  engine::SpriteRenderer* clouds;
  engine::SpriteRenderer* ball;

  explicit SkyScene(int width, int height) {
    engine::Input::SetScreenSize(width, height);
    sky = &Add("images/default/bg_sky", {0, 0}, 0);
    sky->transform().SetLocalScale({1.2f, 1.2f, 1});  // covers narrow and tall screens too
    clouds = &Add("images/default/top_sky", {0, 810}, 1);
    ball = &Add("images/default/ball_normal", {0, 0}, 5);
  }
  engine::SpriteRenderer& Add(const char* sprite, engine::Vec2 at, int order) {
    auto& go = scene.CreateGameObject(sprite);
    go.transform().SetLocalPosition({at.x, at.y, 0});
    auto& r = go.AddComponent<engine::SpriteRenderer>();
    r.sprite = engine::LoadSprite(sprite);
    r.sortingOrder = order;
    return r;
  }
  void MoveBall(int frame) {
    ball->transform().SetLocalPosition({-300 + 40.f * static_cast<float>(frame), 0, 0});
  }
};

// The same scene drawn by a renderer that has seen no frame before.
Pixels Fresh(SkyScene& s, int width, int height) {
  auto renderer = engine::SdlRenderer::ForSurface(width, height);
  engine::DrawScene(s.scene, *renderer);
  return Read(*renderer);
}

// A frame as the game shows it: drawn, then presented (a frame goes to SDL at its end).
void Show(const engine::Scene& scene, engine::SdlRenderer& renderer) {
  engine::DrawScene(scene, renderer);
  renderer.Present();
}

using Backdrop = testsupport::SoftwareRendering;

}  // namespace

TEST_F(Backdrop, SteadyLayersAreCopiedAndAChangeAmongThemShowsAtOnce) {
  constexpr int w = 108, h = 192;
  SkyScene s(w, h);
  auto renderer = engine::SdlRenderer::ForSurface(w, h);
  ASSERT_TRUE(renderer);
  auto frame = [&](int i) {
    s.MoveBall(i);
    engine::DrawScene(s.scene, *renderer);
    EXPECT_EQ(Read(*renderer), Fresh(s, w, h)) << "frame " << i;
  };
  for (int i = 0; i < kSteady + 5; ++i) frame(i);
  EXPECT_EQ(renderer->backdropStats().builds, 1);
  EXPECT_GE(renderer->backdropStats().copies, 3);
  EXPECT_EQ(renderer->backdropStats().calls, 2u);  // the sky and the clouds; the moving ball is drawn

  // A layer in the backdrop changes: that frame is drawn directly, and the backdrop takes the layer
  // in again once it has held still.
  s.sky->color = {1, 0.5f, 0.5f, 1};
  const int copies = renderer->backdropStats().copies;
  frame(100);
  EXPECT_EQ(renderer->backdropStats().copies, copies);
  for (int i = 0; i < kSteady + 2; ++i) frame(i);
  EXPECT_EQ(renderer->backdropStats().calls, 2u);
  EXPECT_GT(renderer->backdropStats().copies, copies);
}

TEST_F(Backdrop, AFrameThatStopsInsideTheBackdropStillDrawsWhatItHas) {
  constexpr int w = 108, h = 192;
  SkyScene s(w, h);
  auto renderer = engine::SdlRenderer::ForSurface(w, h);
  for (int i = 0; i < kSteady + 2; ++i) engine::DrawScene(s.scene, *renderer);
  s.clouds->gameObject().SetActive(false);
  s.ball->gameObject().SetActive(false);
  engine::DrawScene(s.scene, *renderer);  // the sky alone: fewer calls than the backdrop holds
  EXPECT_EQ(Read(*renderer), Fresh(s, w, h));
  // And a frame with no call at all.
  const engine::Color plain = engine::Color::Hex(0x102030);
  renderer->Clear(plain);
  auto fresh = engine::SdlRenderer::ForSurface(w, h);
  fresh->Clear(plain);
  EXPECT_EQ(Read(*renderer), Read(*fresh));
}

TEST_F(Backdrop, LostRenderTargetsAndDevicesMakeItDrawnAgain) {
  constexpr int w = 108, h = 192;
  SkyScene s(w, h);
  auto renderer = engine::SdlRenderer::ForSurface(w, h);
  for (int i = 0; i < kSteady + 2; ++i) Show(s.scene, *renderer);
  ASSERT_EQ(renderer->backdropStats().builds, 1);
  for (Uint32 type : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
    const auto before = renderer->backdropStats();
    Show(s.scene, *renderer);
    EXPECT_EQ(renderer->backdropStats().copies, before.copies)
        << "the old texture was used after event " << type;
    EXPECT_EQ(Read(*renderer), Fresh(s, w, h));
    for (int i = 0; i < kSteady + 1; ++i) Show(s.scene, *renderer);
    EXPECT_EQ(renderer->backdropStats().builds, before.builds + 1);
    EXPECT_EQ(Read(*renderer), Fresh(s, w, h));
  }
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

TEST_F(Backdrop, ANewWindowSizeDrawsItAgainAtThatSize) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("backdrop", 0, 0, 108, 192, SDL_WINDOW_HIDDEN);
  ASSERT_TRUE(window) << SDL_GetError();
  {
    auto renderer = engine::SdlRenderer::ForWindow(window);
    ASSERT_TRUE(renderer);
    // Pixel places that do not depend on the size: only the size tells the frames apart.
    const engine::SpritePtr sky = engine::LoadSprite("images/default/bg_sky");
    const engine::SpritePtr ball = engine::LoadSprite("images/default/ball_normal");
    auto draw = [&](engine::SdlRenderer& r, int frame) {
      r.Clear(engine::Color::Hex(0x7CC8F8));
      const engine::Vec2 back[4] = {{-5, -5}, {160, -5}, {160, 210}, {-5, 210}};
      r.DrawQuad(sky.get(), {165, 215}, back, engine::Color::White());
      const float x = static_cast<float>(frame % 7) * 10;
      const engine::Vec2 front[4] = {{x, 50}, {x + 20, 50}, {x + 20, 70}, {x, 70}};
      r.DrawQuad(ball.get(), {20, 20}, front, engine::Color::White());
      r.Present();
    };
    for (int i = 0; i < kSteady + 2; ++i) draw(*renderer, i);
    ASSERT_EQ(renderer->backdropStats().builds, 1);

    SDL_SetWindowSize(window, 150, 200);
    ASSERT_EQ(renderer->width(), 150);
    auto fresh = engine::SdlRenderer::ForSurface(150, 200);
    for (int i = 0; i < kSteady + 2; ++i) {
      draw(*renderer, i);
      draw(*fresh, i);
      EXPECT_EQ(Colours(Read(*renderer)), Colours(Read(*fresh))) << "frame " << i << " after the resize";
      fresh = engine::SdlRenderer::ForSurface(150, 200);
    }
    EXPECT_EQ(renderer->backdropStats().builds, 2);
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
