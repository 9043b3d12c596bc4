#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "PlayerFixture.h"
#include "player/PlayerData.h"

namespace {

// The attribution is written once: only an unknown or the organic state may be replaced, and
// what replaced it survives a restart.
TEST_F(PlayerTest, SetOrganicReplacesOnlyAnUnknownOrOrganicState) {
  struct Case {
    std::optional<std::string> stored;  // nullopt: no key in the store
    bool replaced;
  };
  const Case cases[] = {
      {std::nullopt, true},
      {PlayerData::ORGANIC_UNKNOWN, true},
      {"", true},
      {PlayerManager::ORGANIC, true},
      {"non_organic", false},
      {"Organic", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or("(absent)"));
    RestartScene();
    if (c.stored)
      settings().SetString(PlayerData::KEY_ORGANIC, *c.stored);
    else
      settings().DeleteKey(PlayerData::KEY_ORGANIC);
    ReopenSettings();
    PlayerManager& m = StartGame();
    const std::string before = m.GetOrganic();
    m.SetOrganic("campaign_42");
    m.SetOrganic("campaign_43");  // the first that sticks stays
    const std::string expected = c.replaced ? "campaign_42" : before;
    EXPECT_EQ(m.GetOrganic(), expected);
    EXPECT_EQ(RestartGame().GetOrganic(), expected);
  }
}

}  // namespace
