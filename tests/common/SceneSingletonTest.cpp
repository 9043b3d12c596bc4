/*
 * Checks how a component publishes itself as the one instance of its type and withdraws again.
 * Components register in Awake, which runs while they are being added, and unregister in
 * OnDestroy. Lookups between these steps show who holds the place, and a captured log shows how
 * often a failed lookup is reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/SceneSingleton.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {
std::vector<std::string> gLines;
void Capture(engine::Log::Level, std::string_view line) { gLines.emplace_back(line); }

class Manager : public engine::Component, public SceneSingleton<Manager> {
 public:
  void Awake() override { SetInstance(); }
  void OnDestroy() override { ClearInstance(); }
};

// A lower layer's view that a higher layer's component fills in.
struct Seam {
  int value = 7;
};
// Publishes itself under the type of its plain base Seam, which is no component. Code that knows
// only Seam can then find it without knowing this class.
class SeamOwner : public engine::Component, public Seam {
 public:
  void Awake() override { SceneSingleton<Seam>::Set(*this, *this); }
  void OnDestroy() override { SceneSingleton<Seam>::Clear(*this); }
};

class SceneSingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gLines.clear();
    engine::Log::SetSink(&Capture);
  }
  void TearDown() override { engine::Log::SetSink(nullptr); }
  // Destroyed with the fixture, after TearDown has removed the sink, so its cleanup adds nothing
  // to gLines.
  engine::Scene scene;
};
}  // namespace

TEST_F(SceneSingletonTest, SetInAwakeGoneAtDestroyAndAMissingOneLogsOnce) {
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_EQ(Manager::Instance(), nullptr);
  // Two failed lookups in a row write one line between them.
  ASSERT_EQ(gLines.size(), 1u);
  EXPECT_NE(gLines[0].find("Manager"), std::string::npos) << gLines[0];

  auto& first = scene.CreateGameObject("first").AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), &first);
  scene.Destroy(first.gameObject());
  EXPECT_EQ(Manager::Instance(), nullptr);  // at once, before the end-of-frame removal
  scene.FlushDestroyed();
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_EQ(gLines.size(), 2u);  // a new miss after a manager was set is said again, once
}

TEST_F(SceneSingletonTest, AStaleManagerLeavingDoesNotClearItsSuccessor) {
  auto& old = scene.CreateGameObject("old").AddComponent<Manager>();
  auto& next = scene.CreateGameObject("next").AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), &next);
  // The old manager's OnDestroy still calls ClearInstance, although next has taken the place
  // since. Clearing must therefore take effect only for the component that currently holds it.
  scene.Destroy(old.gameObject());
  scene.FlushDestroyed();
  EXPECT_EQ(Manager::Instance(), &next);
  EXPECT_TRUE(gLines.empty());
}

TEST_F(SceneSingletonTest, AHigherLayerFillsALowerLayersSeam) {
  auto& owner = scene.CreateGameObject("owner").AddComponent<SeamOwner>();
  ASSERT_NE(SceneSingleton<Seam>::Instance(), nullptr);
  EXPECT_EQ(SceneSingleton<Seam>::Instance()->value, 7);
  // Destroys just the component and not its object, which must empty the place as well.
  scene.Destroy(owner);
  EXPECT_EQ(SceneSingleton<Seam>::Instance(), nullptr);
}
