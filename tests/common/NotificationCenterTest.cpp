/*
 * Tests the scene's notification centre, which keeps a list of observers for each name and, on a
 * post, runs the matching handlers on each observer's game object. Small components stand in for
 * game code: one records what arrives, one counts, one has no handlers at all. The fixture
 * redirects the log into a global list, so refused or unheard posts can be checked by their log
 * lines.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/NotificationCenter.h"
#include "common/NotificationHandlers.h"
#include "engine/core/Log.h"
#include "support/HeadlessFixture.h"

namespace {

std::vector<std::string> gLog;
// The log takes its sink as a plain function, which can't capture a fixture, so the lines go to a
// global that SetUp clears for each test.
void Capture(engine::Log::Level, std::string_view line) { gLog.emplace_back(line); }

// Records every notification it handles, under the names it was given.
class Listener : public engine::Component, public NotificationHandlers {
 public:
  // Handlers are added for the given names, but the listener doesn't register itself: a test must
  // still call AddObserver before a post can reach it.
  explicit Listener(std::vector<std::string> names) {
    for (auto& name : names)
      AddHandler(name, [this](Notification& n) {
        received.push_back(n.name);
        data.push_back(n.data);
        senders.push_back(n.sender.get());
        if (onReceive) onReceive(n);
      });
  }
  std::vector<std::string> received;
  std::vector<std::optional<int>> data;
  std::vector<engine::Component*> senders;
  std::function<void(Notification&)> onReceive;
};

class Counter : public engine::Component, public NotificationHandlers {
 public:
  Counter() {
    // Uses the handler form without a parameter, so both forms are covered along with Listener's.
    AddHandler("UpdateSkill", [this] { ++count; });
  }
  int count = 0;
};

class Plain : public engine::Component {};

class NotificationCenterTest : public testsupport::HeadlessTest {
 protected:
  // The base set-up has to come first because the default centre lives in the scene it creates.
  // The sink is installed before the centre is fetched, so anything logged on the way is caught.
  void SetUp() override {
    HeadlessTest::SetUp();
    gLog.clear();
    engine::Log::SetSink(Capture);
    center = NotificationCenter::DefaultCenter();
    ASSERT_NE(center, nullptr);
  }
  void TearDown() override {
    // The sink is global to the process; left in place, it would go on collecting lines from later
    // tests.
    engine::Log::SetSink(nullptr);
    HeadlessTest::TearDown();
  }
  Listener& MakeListener(std::vector<std::string> names, const char* objectName = "listener") {
    return scene().CreateGameObject(objectName).AddComponent<Listener>(std::move(names));
  }
  bool Logged(const std::string& part) const {
    for (auto& line : gLog)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  NotificationCenter* center = nullptr;
};

TEST_F(NotificationCenterTest, DefaultCenterIsOneObjectOfTheScene) {
  EXPECT_EQ(NotificationCenter::DefaultCenter(), center);
  EXPECT_EQ(&center->gameObject(), scene().Find(NotificationCenter::OBJECT_NAME));
  // The restart destroys the old centre, so the saved pointer is stale from here on. The lookup
  // has to find or make one in the new scene instead of returning a cached object.
  RestartScene();
  NotificationCenter* fresh = NotificationCenter::DefaultCenter();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(&fresh->gameObject().scene(), &scene());
}

TEST_F(NotificationCenterTest, EachPostReachesEachRegistrationOnce) {
  Listener& a = MakeListener({"UpdateADSkill", "UpdateSkill", "HideSurfaceSpin"});
  center->AddObserver(&a, "UpdateSkill");
  // Naming a sender doesn't create a second registration: the list still holds one entry, and a
  // post without a sender reaches the observer once.
  center->AddObserver(&a, "UpdateSkill", &a);
  center->AddObserver(&a, "UpdateADSkill");
  center->AddObserver(&a, "HideSurfaceSpin");
  EXPECT_EQ(center->notifyList().at("UpdateSkill").size(), 1u);

  center->PostNotification(nullptr, "UpdateSkill");
  center->PostNotification(nullptr, "UpdateADSkill");
  center->PostNotification(nullptr, "HideSurfaceSpin");
  EXPECT_EQ(a.received, (std::vector<std::string>{"UpdateSkill", "UpdateADSkill", "HideSurfaceSpin"}));
}

TEST_F(NotificationCenterTest, PayloadAndSenderArriveUnchanged) {
  Listener& a = MakeListener({"OnSlotsTimesUpdate"});
  Plain& poster = scene().CreateGameObject("poster").AddComponent<Plain>();
  center->AddObserver(&a, "OnSlotsTimesUpdate");
  center->PostNotification(&poster, "OnSlotsTimesUpdate", -7);
  // A notification built without data must arrive as an empty optional, which a handler can tell
  // apart from a real 0.
  center->PostNotification(Notification(&poster, "OnSlotsTimesUpdate"));
  ASSERT_EQ(a.data.size(), 2u);
  EXPECT_EQ(a.data[0], std::optional<int>(-7));
  EXPECT_EQ(a.data[1], std::nullopt);
  EXPECT_EQ(a.senders[0], &poster);
}

// The registered component has no handler itself. Delivery goes by its game object, so both
// counters there run once each although neither was registered, and the listener for another name
// stays silent.
TEST_F(NotificationCenterTest, DeliveryReachesEveryHandlerOfTheObserversObject) {
  engine::GameObject& object = scene().CreateGameObject("pot");
  Plain& observer = object.AddComponent<Plain>();
  Counter& first = object.AddComponent<Counter>();
  Listener& other = object.AddComponent<Listener>(std::vector<std::string>{"SomethingElse"});
  Counter& second = object.AddComponent<Counter>();
  center->AddObserver(&observer, "UpdateSkill");
  center->PostNotification(nullptr, "UpdateSkill");
  EXPECT_EQ(first.count, 1);
  EXPECT_EQ(second.count, 1);
  EXPECT_TRUE(other.received.empty());
}

TEST_F(NotificationCenterTest, DestroyedObserverIsSkippedAndDropped) {
  Listener& gone = MakeListener({"UpdateSkill"}, "gone");
  Listener& kept = MakeListener({"UpdateSkill"}, "kept");
  center->AddObserver(&gone, "UpdateSkill");
  center->AddObserver(&kept, "UpdateSkill");
  // Destroying is deferred to the end of the frame, so this pointer stays valid for the check
  // after the post. It must not be used once StepFrames has run.
  std::vector<std::string>* goneReceived = &gone.received;
  engine::Destroy(gone.gameObject());
  center->PostNotification(nullptr, "UpdateSkill");
  EXPECT_TRUE(goneReceived->empty());  // the object is only removed at the end of the frame
  EXPECT_EQ(kept.received.size(), 1u);
  // The post also cleans up: the dead observer is taken off the list, and no RemoveObserver call
  // was needed for that.
  ASSERT_EQ(center->notifyList().at("UpdateSkill").size(), 1u);
  EXPECT_EQ(center->notifyList().at("UpdateSkill")[0].get(), &kept);
  StepFrames(1);
}

TEST_F(NotificationCenterTest, RemovingTheLastObserverRemovesTheName) {
  Listener& a = MakeListener({"UpdateSkill"});
  center->AddObserver(&a, "UpdateSkill");
  center->RemoveObserver(&a, "UpdateSkill");
  // Removing a name that was never registered does nothing and must not disturb the list.
  center->RemoveObserver(&a, "NeverRegistered");
  EXPECT_EQ(center->notifyList().count("UpdateSkill"), 0u);
  // Clearing the log here means the line found below comes from the post itself, which reports
  // that nobody observes the name.
  gLog.clear();
  center->PostNotification(nullptr, "UpdateSkill");
  EXPECT_TRUE(a.received.empty());
  EXPECT_TRUE(Logged("UpdateSkill"));
}

// The listener does have a handler for the empty name, so its silence shows that the centre
// refuses such a name. Registering and posting log one line each.
TEST_F(NotificationCenterTest, EmptyNamesAreRefusedWithALogLine) {
  Listener& a = MakeListener({""});
  center->AddObserver(&a, "");
  EXPECT_TRUE(center->notifyList().empty());
  EXPECT_EQ(gLog.size(), 1u);
  center->PostNotification(nullptr, "");
  EXPECT_EQ(gLog.size(), 2u);
  EXPECT_TRUE(a.received.empty());
}

TEST_F(NotificationCenterTest, ChangesDuringDeliveryFollowTheCopy) {
  Listener& first = MakeListener({"UpdateSkill"}, "first");
  Listener& second = MakeListener({"UpdateSkill"}, "second");
  Listener& late = MakeListener({"UpdateSkill"}, "late");
  center->AddObserver(&first, "UpdateSkill");
  center->AddObserver(&second, "UpdateSkill");
  // The first observer changes the list while it is being delivered. A loop over the live list
  // would skip the second observer or use an invalid iterator.
  first.onReceive = [&](Notification&) {
    center->RemoveObserver(&second, "UpdateSkill");
    center->AddObserver(&late, "UpdateSkill");
  };
  center->PostNotification(nullptr, "UpdateSkill");
  EXPECT_EQ(second.received.size(), 1u);  // unregistered, but later in the copy
  EXPECT_TRUE(late.received.empty());     // registered during delivery: from the next post
  // Without this, the second post would unregister and register again. As it stands, that post
  // reaches first and late, giving final counts of 2, 1 and 1.
  first.onReceive = nullptr;
  center->PostNotification(nullptr, "UpdateSkill");
  EXPECT_EQ(first.received.size(), 2u);
  EXPECT_EQ(second.received.size(), 1u);
  EXPECT_EQ(late.received.size(), 1u);
}

// Being inactive doesn't block delivery, so a hidden panel stays up to date. An observer without a
// matching handler is kept on the list too; it isn't treated like a destroyed one.
TEST_F(NotificationCenterTest, ObserversWithoutHandlersAndInactiveObservers) {
  Plain& silent = scene().CreateGameObject("silent").AddComponent<Plain>();
  Listener& hidden = MakeListener({"UpdateADSkill"}, "hidden panel");
  hidden.gameObject().SetActive(false);
  center->AddObserver(&silent, "UpdateADSkill");
  center->AddObserver(&hidden, "UpdateADSkill");
  center->PostNotification(nullptr, "UpdateADSkill");
  EXPECT_EQ(hidden.received.size(), 1u);
  EXPECT_EQ(center->notifyList().at("UpdateADSkill").size(), 2u);
}

}  // namespace
