#pragma once
// A scene with input and an event system on a 1080 x 1920 screen, and builders for UI objects.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    engine::Input::Reset();
    engine::Input::SetScreenSize(1080, 1920);
    scene = std::make_unique<engine::Scene>();
    engine::Scene::SetCurrent(scene.get());
    scene->AddSystem(input);
    events = std::make_unique<engine::EventSystem>(*scene);
  }
  void TearDown() override {
    events.reset();
    scene.reset();
    engine::Scene::SetCurrent(nullptr);
    engine::Input::Reset();
  }

  engine::Canvas& MakeCanvas(const char* name, int order) {
    auto& go = scene->CreateGameObject(name);
    auto& canvas = go.AddComponent<engine::Canvas>();
    canvas.sortingOrder = order;
    go.AddComponent<engine::CanvasScaler>().matchWidthOrHeight = 1;
    return canvas;
  }

  // A centred image of `size` at `position` (canvas units, from the parent's centre).
  engine::Image& MakeImage(const char* name, engine::GameObject& parent, engine::Vec2 size,
                           engine::Vec2 position = {}) {
    auto& go = scene->CreateGameObject(name, &parent);
    go.AddComponent<engine::RectTransform>().SetCentered(size, position);
    return go.AddComponent<engine::Image>();
  }

  // Screen pixels of a canvas point on the 1080 x 1920 screen (scale 1, centre origin).
  static engine::Vec2 Screen(engine::Vec2 canvasPoint) { return canvasPoint + engine::Vec2{540, 960}; }

  void Click(engine::Vec2 down, engine::Vec2 up) {
    engine::Input::FeedPointerDown(down);
    scene->Frame(1.f / 60);
    engine::Input::FeedPointerUp(up);
    scene->Frame(1.f / 60);
  }

  std::unique_ptr<engine::Scene> scene;
  engine::InputSystem input;
  std::unique_ptr<engine::EventSystem> events;
};
