/*
 * Checks that the order of a parent's children stays right through reordering, reparenting,
 * creation and destruction. The long test applies each random operation both to real objects and
 * to a vector of pointers, and compares the two after every step. The short one follows a few
 * moves around a destroyed child by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "support/HeadlessFixture.h"

namespace {
using engine::GameObject;

class SiblingOrderTest : public testsupport::HeadlessTest {
 protected:
  // Every child's index must agree with where it is.
  static void ExpectIndices(const GameObject& parent) {
    const auto& children = parent.children();
    for (size_t i = 0; i < children.size(); ++i)
      EXPECT_EQ(children[i]->GetSiblingIndex(), static_cast<int>(i)) << children[i]->name();
  }
};

// A long mixed run of moves, checked against a plain list after every one.
TEST_F(SiblingOrderTest, MovesMatchAPlainList) {
  GameObject& parent = scene().CreateGameObject("parent");
  GameObject& other = scene().CreateGameObject("other");
  std::vector<GameObject*> model;
  for (int i = 0; i < 12; ++i) model.push_back(&scene().CreateGameObject("c" + std::to_string(i), &parent));

  uint32_t seed = 7;
  // The fixed seed repeats the same sequence on every run, so a failing step number can be
  // reproduced. Unsigned overflow wraps by definition, and the shift drops the low bits, which
  // vary least in such a generator. n must not be 0.
  const auto next = [&seed](uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  for (int step = 0; step < 400; ++step) {
    GameObject* g = model[next(static_cast<uint32_t>(model.size()))];
    // Valid only until the vector changes, so each case erases through it before inserting.
    const auto at = std::find(model.begin(), model.end(), g);
    switch (next(5)) {
      case 0: {  // anywhere, also past either end
        // With 12 children the draw is 0 to 15, giving -2 to 13, which the model clamps to 0 to
        // 11. Index 11 is the end once the object itself has been taken out.
        const int index = static_cast<int>(next(static_cast<uint32_t>(model.size()) + 4)) - 2;
        const int to = std::clamp(index, 0, static_cast<int>(model.size()) - 1);
        model.erase(at);
        model.insert(model.begin() + to, g);
        g->SetSiblingIndex(index);
        break;
      }
      case 1:
        model.erase(at);
        model.push_back(g);
        g->SetAsLastSibling();
        break;
      case 2:
        model.erase(at);
        model.insert(model.begin(), g);
        g->SetAsFirstSibling();
        break;
      case 3:  // away and back: last again
        g->SetParent(&other);
        g->SetParent(&parent);
        model.erase(at);
        model.push_back(g);
        break;
      default:
        // At 20 children this step changes nothing, but the order is still compared.
        if (model.size() < 20)
          model.push_back(&scene().CreateGameObject("n" + std::to_string(step), &parent));
        break;
    }
    ASSERT_EQ(parent.children(), model) << "step " << step;
  }
  ExpectIndices(parent);
}

TEST_F(SiblingOrderTest, DestroyedChildLeavesTheOthersInOrder) {
  GameObject& parent = scene().CreateGameObject("parent");
  GameObject& a = scene().CreateGameObject("a", &parent);
  GameObject& b = scene().CreateGameObject("b", &parent);
  GameObject& c = scene().CreateGameObject("c", &parent);
  a.SetAsLastSibling();
  engine::Destroy(b);
  StepFrames(1);
  EXPECT_EQ(parent.children(), (std::vector<GameObject*>{&c, &a}));
  // This gives a, c; moving a to index 1 then restores c, a.
  c.SetAsLastSibling();
  a.SetSiblingIndex(1);
  EXPECT_EQ(parent.children(), (std::vector<GameObject*>{&c, &a}));
  ExpectIndices(parent);
}

}  // namespace
