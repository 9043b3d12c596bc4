/*
 * Checks that a reward owed to the player is on disk before it is credited and is paid only once,
 * even when the game dies in between. Pay stores an entry, runs the credit callback and drops the
 * entry again; entries of kind VIDEO_BALLS left from an earlier run are paid by the player manager
 * as it starts. The last two tests are a pair: the first is the body of a child process, which the
 * second launches, kills and then follows with two game starts on the child's settings file.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

#include "PlayerFixture.h"
#include "engine/platform/SettingsStore.h"
#include "player/PendingRewards.h"
#include "services/GameAd.h"
#include "services/SimulatedAdsSdk.h"
#include "support/ChildProcess.h"

namespace {
using P = PendingRewards;

class PendingRewardsTest : public PlayerTest {
 protected:
  void TearDown() override {
    // The hook is static and outlives the test, so a lambda left in it would still run when a
    // later test stores an entry.
    P::onStored = nullptr;
    PlayerTest::TearDown();
  }
  // What another process would read from the file now.
  std::vector<P::Entry> OnDisk() {
    // Entries() reads whichever store is current, so a second store on the same file takes that
    // place for one read. Values the live store has not flushed yet do not show up in it.
    engine::SettingsStore* current = engine::SettingsStore::Current();
    engine::SettingsStore disk(current->file());
    engine::SettingsStore::SetCurrent(&disk);
    std::vector<P::Entry> entries = P::Entries();
    engine::SettingsStore::SetCurrent(current);
    return entries;
  }
};

TEST_F(PendingRewardsTest, AnEntryIsOnDiskWhileItsRewardIsCreditedAndGoesWithTheCreditsSave) {
  StartGame();
  std::vector<P::Entry> duringPay;
  P::Pay(P::AD_SKILL, 7, [&](int32_t value) {
    EXPECT_EQ(value, 7);
    duringPay = OnDisk();
  });
  ASSERT_EQ(duringPay.size(), 1u);
  EXPECT_EQ(duringPay[0].kind, P::AD_SKILL);
  EXPECT_EQ(duringPay[0].value, 7);
  // The live store has dropped the entry once Pay returns; the file is checked only after the
  // flush that writes the removal.
  EXPECT_TRUE(P::Entries().empty());
  settings().Flush();
  EXPECT_TRUE(OnDisk().empty());
}

TEST_F(PendingRewardsTest, EntriesKeepTheirOrderAndIdsAndAStoredVideoRewardIsPaidOnceAtStart) {
  PlayerManager& first = StartGame();
  const int balls = first.GetPlayerBall(), refills = first.GetRecoverBallTimes();
  const int64_t a = P::Add(P::VIDEO_BALLS, 30);
  const int64_t b = P::Add(P::SLOTS_RESPIN, 1);
  const int64_t c = P::Add(P::VIDEO_BALLS, 30);
  EXPECT_EQ((std::vector<int64_t>{a, b, c}), (std::vector<int64_t>{1, 2, 3}));
  EXPECT_EQ(P::Entries(P::VIDEO_BALLS),
            (std::vector<P::Entry>{{1, P::VIDEO_BALLS, 30}, {3, P::VIDEO_BALLS, 30}}));
  EXPECT_FALSE(P::Remove(99));

  PlayerManager& second = RestartGame();
  // Two stored videos of 30 balls add 60, and each also uses up one of the day's refills.
  EXPECT_EQ(second.GetPlayerBall(), balls + 60);
  EXPECT_EQ(second.GetRecoverBallTimes(), refills - 2);
  EXPECT_EQ(P::Entries(), (std::vector<P::Entry>{{2, P::SLOTS_RESPIN, 1}}));  // not the player manager's
  PlayerManager& third = RestartGame();
  EXPECT_EQ(third.GetPlayerBall(), balls + 60);
}

TEST_F(PendingRewardsTest, UnreadableStoredTextCountsAsNoEntries) {
  settings().SetString(P::KEY, "{\"entries\":[{\"id\":1}]}");
  EXPECT_TRUE(P::Entries().empty());
  settings().SetString(P::KEY, "not json");
  EXPECT_TRUE(P::Entries().empty());
  // Numbering starts again at 1, as the unreadable text gives no earlier id to continue from.
  EXPECT_EQ(P::Add(P::VIDEO_BALLS, 30), 1);
}

// The game of the next test, killed once the reward's entry is on disk (the fixture gives it the
// same clock as the parent's).
TEST_F(PendingRewardsTest, ChildWatchesAVideoUntilKilled) {
  const char* dirText = testsupport::ChildArgument();
  if (!dirText) GTEST_SKIP() << "runs as a child process only";
  const std::filesystem::path dir(dirText);
  engine::SettingsStore store(dir / "settings.db");
  engine::SettingsStore::SetCurrent(&store);
  engine::Scene s;
  engine::Scene::SetCurrent(&s);
  PlayerManager& pm = s.CreateGameObject("PlayerManager").AddComponent<PlayerManager>();
  GameAd& ad = s.CreateGameObject("GameAd").AddComponent<GameAd>();
  ad.RewardedAdUnitId = "video";
  // Set before the entry is stored so that both are in the file when the process is killed; the
  // parent measures the credit against it.
  store.SetInt("balls_before_video", pm.GetPlayerBall());
  P::onStored = [&](const P::Entry&) {
    testsupport::ChildReached();
    pause();  // killed here
  };
  for (int i = 0; i < 180 && !ad.HasVideo(); ++i) s.Frame(1.0f / 60);
  ad.ShowRewardedAd([&](bool shown) {
    if (shown) P::Pay(P::VIDEO_BALLS, 30, [&](int32_t balls) { pm.AddVideoBalls(balls); });
  });
  // Ends the simulated video. The 600 frames after it give the callback ten seconds of game time
  // to arrive.
  s.GetOrCreateSystem<SimulatedAdsSdk>().Close();
  for (int i = 0; i < 600; ++i) s.Frame(1.0f / 60);
}  // never stored: the child exits and the wait sees its end close

// A game process watches a video and is killed once the reward's entry is on disk, before the
// credit is saved: the next start pays the reward, and only that once.
TEST_F(PendingRewardsTest, AGameKilledBetweenTheVideosEndAndTheCreditIsPaidAtTheNextStart) {
  const std::filesystem::path dir = dataDir() / "killed";
  std::filesystem::create_directories(dir);
  testsupport::ChildTest child("PendingRewardsTest.ChildWatchesAVideoUntilKilled", dir.string());
  ASSERT_TRUE(child.started());
  const bool reached = child.WaitReached(std::chrono::seconds(60));
  // The child is killed before anything is asserted, so a failed check does not leave it running.
  const int status = child.Kill();
  ASSERT_TRUE(reached) << "the child never stored the reward";
  ASSERT_TRUE(WIFSIGNALED(status));

  for (int start = 1; start <= 2; ++start) {
    engine::SettingsStore store(dir / "settings.db");
    engine::SettingsStore::SetCurrent(&store);
    const int before = store.GetInt("balls_before_video", -1);
    ASSERT_GE(before, 0);
    RestartScene();
    PlayerManager& pm = StartGame();
    // The stored count is the same in both passes, so a second payment would show as before + 60.
    EXPECT_EQ(pm.GetPlayerBall(), before + 30) << "start " << start;
    EXPECT_EQ(pm.GetRecoverBallTimes(), PlayerManager::DAILY_RECOVER_BALL_TIMES - 1) << "start " << start;
    EXPECT_TRUE(P::Entries().empty());
    RestartScene();
    store.Flush();
  }
  // The loop's stores no longer exist, so the fixture's store has to be current again before the
  // teardown.
  engine::SettingsStore::SetCurrent(&settings());
}

}  // namespace
