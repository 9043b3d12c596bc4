/*
 * Feeds presses, moves and releases into the input and checks which UI object gets the resulting
 * events, and in what order. Each input is followed by a scene frame before anything is checked;
 * Click() does this once for the press and once for the release.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"

using engine::Vec2;

TEST_F(UiTest, ButtonClicksWhenPressedAndReleasedOverIt) {
  engine::Canvas& canvas = MakeCanvas("canvas", 0);
  engine::Image& face = MakeImage("button", canvas.gameObject(), {200, 100});
  auto& button = face.gameObject().AddComponent<engine::Button>();
  MakeImage("label_bg", face.gameObject(), {100, 50});  // a child graphic: the click bubbles up
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });

  Click(Screen({0, 0}), Screen({10, 5}));
  EXPECT_EQ(clicks, 1);
  // The face spans x -100..100 and the child -50..50, so press and release hit different images
  // that lead to the same button.
  Click(Screen({90, 0}), Screen({0, 0}));  // on the face, outside the child
  EXPECT_EQ(clicks, 2);
  Click(Screen({0, 0}), Screen({300, 0}));  // released elsewhere
  EXPECT_EQ(clicks, 2);
  Click(Screen({300, 0}), Screen({0, 0}));  // pressed elsewhere
  EXPECT_EQ(clicks, 2);

  button.interactable = false;
  Click(Screen({0, 0}), Screen({0, 0}));
  EXPECT_EQ(clicks, 2);
  button.interactable = true;

  // A panel over the button takes the press.
  engine::Canvas& top = MakeCanvas("top", 1);
  // The cover spans x -25..25 and takes the press without having a handler of its own; x = 80
  // passes beside it.
  MakeImage("cover", top.gameObject(), {50, 50});
  Click(Screen({0, 0}), Screen({0, 0}));
  EXPECT_EQ(clicks, 2);
  Click(Screen({80, 0}), Screen({80, 0}));
  EXPECT_EQ(clicks, 3);

  // Touches click as well.
  engine::Input::FeedTouch(3, Screen({80, 0}), engine::TouchPhase::Began);
  // Both phases carry the same finger id, 3, so they form one tap.
  scene->Frame(1.f / 60);
  engine::Input::FeedTouch(3, Screen({80, 0}), engine::TouchPhase::Ended);
  scene->Frame(1.f / 60);
  EXPECT_EQ(clicks, 4);
}

TEST_F(UiTest, EventTriggerGetsDownDragUpAndClickInOrder) {
  engine::Canvas& canvas = MakeCanvas("canvas", 0);
  engine::Image& pad = MakeImage("pad", canvas.gameObject(), {400, 400});
  auto& trigger = pad.gameObject().AddComponent<engine::EventTrigger>();
  std::vector<std::string> seen;
  using T = engine::EventTriggerType;
  // The first entry spells out std::pair to fix the element type for the rest. Each listener owns
  // a copy of its name, which outlives the loop.
  for (auto [type, name] : {std::pair{T::PointerDown, "down"},
                            {T::BeginDrag, "begin"},
                            {T::Drag, "drag"},
                            {T::EndDrag, "end"},
                            {T::PointerUp, "up"},
                            {T::PointerClick, "click"}})
    trigger.AddListener(
        type, [&seen, name = std::string(name)](engine::PointerEventData&) { seen.push_back(name); });

  engine::Input::FeedPointerDown(Screen({0, 0}));
  scene->Frame(1.f / 60);
  engine::Input::FeedPointerMove(Screen({4, 0}));  // under the drag threshold
  scene->Frame(1.f / 60);
  engine::Input::FeedPointerMove(Screen({30, 0}));
  // This one move yields both "begin" and the first "drag"; the next move yields the second.
  scene->Frame(1.f / 60);
  engine::Input::FeedPointerMove(Screen({60, 0}));
  scene->Frame(1.f / 60);
  engine::Input::FeedPointerUp(Screen({60, 0}));
  scene->Frame(1.f / 60);
  // The release at x = 60 is still on the pad (-200..200), so a click follows even after a drag,
  // and "end" comes last.
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "click", "end"}));

  // A destroyed target gets nothing and nothing breaks.
  seen.clear();
  engine::Input::FeedPointerDown(Screen({0, 0}));
  scene->Frame(1.f / 60);
  engine::Destroy(pad.gameObject());
  engine::Input::FeedPointerUp(Screen({0, 0}));
  scene->Frame(1.f / 60);
  EXPECT_EQ(seen, (std::vector<std::string>{"down"}));
}
