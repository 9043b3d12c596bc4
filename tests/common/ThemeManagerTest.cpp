/*
 * Tests how pictures are chosen by theme: a picture is looked up in the current theme first and in
 * the default set when the theme lacks it. The tests tell which set a sprite came from by the
 * folder in its path. Switching the theme re-skins the objects in the manager's lists and toggles
 * decorations, and a sprite lookup with a cache on top follows the manager's current theme. Log
 * lines are captured to tell a silent fallback from a real miss.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ThemeManager.h"
#include "common/ThemedSprite.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace {
std::vector<std::string> gLines;
void Capture(engine::Log::Level, std::string_view line) { gLines.emplace_back(line); }

class ThemeManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scene must be current before Instance is called, because the manager is created in the
    // current scene.
    engine::Scene::SetCurrent(&scene);
    gLines.clear();
    engine::Log::SetSink(&Capture);
    manager = ThemeManager::Instance();
  }
  void TearDown() override {
    engine::Log::SetSink(nullptr);
    // The scene is a member and is destroyed after this, so it must not stay registered as
    // current.
    engine::Scene::SetCurrent(nullptr);
  }

  // Gives the innermost folder of the sprite's file, or an empty string for a null sprite. A
  // picture under default/common gives "common", so telling its set takes one more step up.
  static std::string Folder(const engine::SpritePtr& s) {
    return s ? s->path.parent_path().filename().string() : "";
  }

  engine::Scene scene;
  ThemeManager* manager = nullptr;
};
}  // namespace

TEST_F(ThemeManagerTest, InstanceIsCreatedOnceAndFound) {
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->gameObject().name(), ThemeManager::OBJECT_NAME);
  EXPECT_EQ(ThemeManager::Instance(), manager);
  EXPECT_EQ(scene.FindObjectsOfType<ThemeManager>().size(), 1u);
}

TEST_F(ThemeManagerTest, ThemeImagesFallBackToTheDefaultSet) {
  EXPECT_EQ(Folder(manager->loadImagePath("ball_normal")), "default");
  manager->Theme = "night";
  EXPECT_EQ(Folder(manager->loadImagePath("ball_normal")), "night");  // the theme has it
  auto coin = manager->loadImagePath("common/icon_coin");             // the theme lacks it
  ASSERT_TRUE(coin);
  EXPECT_EQ(Folder(coin), "common");
  EXPECT_EQ(coin->path.parent_path().parent_path().filename(), "default");
  EXPECT_EQ(coin->name, "icon_coin");
  // Falling back to the default set is normal and is not logged.
  EXPECT_TRUE(gLines.empty());

  // Missing from both sets gives a null sprite and one line that names the requested path.
  EXPECT_FALSE(manager->loadImagePath("common/no_such_image"));
  ASSERT_EQ(gLines.size(), 1u);
  EXPECT_EQ(gLines[0], std::string(ThemeManager::LOG_IMAGE_MISSING) + "common/no_such_image");
}

TEST_F(ThemeManagerTest, ReplaceThemeReskinsListsAndSwitchesDecorations) {
  auto& ball = scene.CreateGameObject("ball");
  auto& ballRenderer = ball.AddComponent<engine::SpriteRenderer>();
  ballRenderer.sprite = manager->loadImagePath("ball_normal");
  auto& coin = scene.CreateGameObject("coin");
  auto& coinImage = coin.AddComponent<engine::Image>();
  coinImage.sprite = manager->loadImagePath("common/icon_coin");
  auto& empty = scene.CreateGameObject("empty");
  auto& prospect = scene.CreateGameObject("prospect");
  auto& prospectImage = prospect.AddComponent<engine::Image>();
  auto& light = scene.CreateGameObject("light");
  // Starts hidden, so that being active after the switch to night can only come from replaceTheme.
  light.SetActive(false);

  manager->Images_gos = {&ball, &empty};
  manager->Images_common_gos = {&coin};
  manager->prospects1 = &prospect;
  manager->slots_img_light = &light;

  manager->replaceTheme("night");
  EXPECT_EQ(Folder(ballRenderer.sprite), "night");
  EXPECT_EQ(coinImage.sprite->name, "icon_coin");  // no night version: the default stays
  // The prospect picture is hidden through its alpha while its object stays as it is. The light is
  // switched through its object.
  EXPECT_EQ(prospectImage.color.a, 0);
  EXPECT_TRUE(light.activeSelf());
  EXPECT_TRUE(gLines.empty());  // the object without image or renderer is skipped silently

  // An empty name selects the default set again and must undo both decoration changes.
  manager->replaceTheme("");
  EXPECT_EQ(Folder(ballRenderer.sprite), "default");
  EXPECT_EQ(prospectImage.color, engine::Color::White());
  EXPECT_FALSE(light.activeSelf());

  // A re-skin that finds nothing keeps the sprite and logs the object's name once.
  auto& stray = scene.CreateGameObject("stray");
  auto& strayRenderer = stray.AddComponent<engine::SpriteRenderer>();
  strayRenderer.sprite = manager->loadImagePath("obstacle");
  // No picture called obstacle exists under slots/, so the search fails in the default set as
  // well.
  manager->changedSprite(&stray, "slots/");
  EXPECT_EQ(strayRenderer.sprite->name, "obstacle");
  ASSERT_FALSE(gLines.empty());
  EXPECT_EQ(gLines.back(), std::string(ThemeManager::LOG_RESKIN_MISSING) + "stray");
}

TEST_F(ThemeManagerTest, ThemedSpritesAreKeptPerThemeAndPath) {
  const engine::SpritePtr day = ThemedSprite("ball_normal");
  ASSERT_TRUE(day);
  EXPECT_EQ(Folder(day), "default");
  // Comparing the pointers shows that the second request returned the kept sprite and did not load
  // another.
  EXPECT_EQ(ThemedSprite("ball_normal"), day);  // the same picture, not a new one
  EXPECT_NE(ThemedSprite("ball_bouncy"), day);
  manager->Theme = "night";
  const engine::SpritePtr night = ThemedSprite("ball_normal");
  ASSERT_TRUE(night);
  EXPECT_EQ(Folder(night), "night");
  EXPECT_EQ(ThemedSprite("ball_normal"), night);
  manager->Theme = "";
  // Going back to the first theme returns the very same sprite, so the entry for one theme
  // survives a switch to another.
  EXPECT_EQ(ThemedSprite("ball_normal"), day);
  EXPECT_FALSE(ThemedSprite("common/no_such_image"));
}
