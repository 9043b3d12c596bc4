/*
 * Steps scenes through 1/60 s frames and compares the exact sequence of component callbacks with
 * the expected one. Recorder components append their id and the callback's name to one shared log,
 * so order across objects becomes order in a vector, and tests clear the log just before the part
 * they measure. Adding, enabling and activating are logged at once, while Start, fixed steps,
 * Update and the removal of destroyed objects from a live scene wait for a stepped frame. The
 * tests on transforms, references, type look-ups and scene systems check counters or returned
 * values instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "support/HeadlessFixture.h"

namespace {
using engine::GameObject;

// Shared by every Recorder in whatever scene it lives, which lets a test read the log after a
// local scene and its components are gone.
std::vector<std::string> gCalls;

class Recorder : public engine::Component {
 public:
  explicit Recorder(std::string id) : mId(std::move(id)) {}
  void Awake() override { gCalls.push_back(mId + ".Awake"); }
  void OnEnable() override { gCalls.push_back(mId + ".OnEnable"); }
  void Start() override { gCalls.push_back(mId + ".Start"); }
  void FixedUpdate() override { gCalls.push_back(mId + ".FixedUpdate"); }
  void Update() override { gCalls.push_back(mId + ".Update"); }
  void OnDisable() override { gCalls.push_back(mId + ".OnDisable"); }
  void OnDestroy() override { gCalls.push_back(mId + ".OnDestroy"); }

 private:
  std::string mId;
};

class LifecycleTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // The log outlives a test, and entries left by an earlier one would break the exact
    // comparisons.
    gCalls.clear();
  }
};

TEST_F(LifecycleTest, FrameOrderFromCreationToDestruction) {
  GameObject& g = scene().CreateGameObject("a");
  g.AddComponent<Recorder>("a");
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  gCalls.clear();

  // 1/60 s frames: the first frame has no fixed step yet (0.0167 < 0.02), the second has one.
  StepFrames(2);
  // Start comes just before the first Update. By the second frame 0.0333 s have gathered, which
  // pays for one step of 0.02 s, and that step runs before the frame's Update.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Start", "a.Update", "a.FixedUpdate", "a.Update"}));
  gCalls.clear();

  // Only marks the object. In the next frame it gets neither a fixed step, though one is due, nor
  // an Update, just the two closing callbacks.
  engine::Destroy(g);
  StepFrames(1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, AwakeBatchDefersUntilFieldsAreSet) {
  {
    // While the batch lives, added components stay asleep. Its destructor wakes them all before it
    // enables the first, so an OnEnable may count on every Awake of the batch having run. Without
    // a batch, AddComponent runs both callbacks for one component before it returns.
    engine::AwakeBatch batch(scene());
    scene().CreateGameObject("a").AddComponent<Recorder>("a");
    scene().CreateGameObject("b").AddComponent<Recorder>("b");
    EXPECT_TRUE(gCalls.empty());
  }
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
  GameObject& parent = scene().CreateGameObject("parent");
  parent.SetActive(false);
  GameObject& child = scene().CreateGameObject("child", &parent);
  child.AddComponent<Recorder>("c");
  StepFrames(3);
  EXPECT_TRUE(gCalls.empty());
  EXPECT_FALSE(child.activeInHierarchy());

  parent.SetActive(true);
  StepFrames(1);
  // Time kept running while the object slept: three frames left 0.01 s over after two steps, and
  // the fourth brings it to 0.0267 s, so a fixed step is due. Start still comes before that first
  // step.
  EXPECT_EQ(gCalls,
            (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.FixedUpdate", "c.Update"}));
  gCalls.clear();

  parent.SetActive(false);
  parent.SetActive(true);
  // Switching takes effect inside SetActive, with no frame in between, and neither Awake nor Start
  // is repeated.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, ASubtreeSwitchesItsObjectsFromTheLastChildDownAndSkipsInactiveOnes) {
  GameObject& root = scene().CreateGameObject("root");
  // Gives the recorder the same name as its object, so the log reads as a walk through the tree.
  auto make = [&](const char* name, GameObject* parent) -> GameObject& {
    GameObject& g = scene().CreateGameObject(name, parent);
    g.AddComponent<Recorder>(name);
    return g;
  };
  root.AddComponent<Recorder>("root");
  make("a", &root);
  GameObject& b = make("b", &root);
  make("b1", &b);
  make("b2", &b);
  GameObject& off = make("off", &root);
  GameObject& under = make("under", &off);
  off.SetActive(false);
  gCalls.clear();

  // The walk takes an object before its children, and the children from last to first: root, then
  // b with b2 and b1, then a. The subtree of "off" was disabled earlier and gets no second
  // OnDisable.
  root.SetActive(false);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"root.OnDisable", "b.OnDisable", "b2.OnDisable", "b1.OnDisable",
                                              "a.OnDisable"}));
  gCalls.clear();
  root.SetActive(true);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"root.OnEnable", "b.OnEnable", "b2.OnEnable", "b1.OnEnable",
                                              "a.OnEnable"}));
  // Its own switch is still on, but an inactive parent keeps it out until that parent is switched
  // on as well.
  EXPECT_FALSE(under.activeInHierarchy());
  gCalls.clear();
  off.SetActive(true);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"off.OnEnable", "under.OnEnable"}));
  EXPECT_TRUE(under.activeInHierarchy());
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateButItsNeighbourDoes) {
  GameObject& g = scene().CreateGameObject("a");
  auto& off = g.AddComponent<Recorder>("off");
  g.AddComponent<Recorder>("on");
  // Done before the first frame, so Start is held back along with Update.
  off.SetEnabled(false);
  gCalls.clear();
  StepFrames(1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"on.Start", "on.Update"}));
}

TEST_F(LifecycleTest, AnUpdateThatSwitchesAnotherOffOrOnCountsInTheSameFrame) {
  // Created first, so it updates before the recorder in every frame.
  struct Switcher : engine::Component {
    GameObject* target = nullptr;
    Component* component = nullptr;
    int frame = 0;
    void Update() override {
      // Counts from 1, in step with the test's loop. The first frame changes nothing and lets the
      // recorder have its Start and a normal Update.
      switch (++frame) {
        case 2:
          target->SetActive(false);
          break;
        case 3:
          target->SetActive(true);
          break;
        case 4:
          component->SetEnabled(false);
          break;
        case 5:
          component->SetEnabled(true);
          break;
      }
    }
  };
  auto& switcher = scene().CreateGameObject("switcher").AddComponent<Switcher>();
  GameObject& b = scene().CreateGameObject("b");
  auto& rec = b.AddComponent<Recorder>("b");
  switcher.target = &b;
  switcher.component = &rec;
  std::vector<std::string> updates;
  for (int frame = 1; frame <= 5; ++frame) {
    gCalls.clear();
    StepFrames(1);
    std::string seen;
    // Whether a fixed step falls into a frame depends on gathered time and not on the switching,
    // so those calls are left out.
    for (const std::string& call : gCalls)
      if (call != "b.FixedUpdate") seen += call + " ";
    updates.push_back(seen);
  }
  // In frames 2 and 4 the recorder is switched off before its turn and misses that very Update. In
  // frames 3 and 5 it is switched on before its turn and gets OnEnable and Update in the same
  // frame.
  EXPECT_EQ(updates, (std::vector<std::string>{"b.Start b.Update ", "b.OnDisable ", "b.OnEnable b.Update ",
                                               "b.OnDisable ", "b.OnEnable b.Update "}));
}

TEST_F(LifecycleTest, AComponentNotUpdatingStillStepsAndComesBackAfterTheOthers) {
  GameObject& g = scene().CreateGameObject("g");
  auto& a = g.AddComponent<Recorder>("a");
  g.AddComponent<Recorder>("b");
  StepFrames(1);
  // Takes the component out of the Update loop only. It stays enabled, so no OnDisable is logged
  // and its fixed steps go on.
  a.SetUpdating(false);
  gCalls.clear();
  StepFrames(1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "b.Update"}));
  // On again, also across a deactivation: it updates after b from now on.
  g.SetActive(false);
  g.SetActive(true);
  a.SetUpdating(true);
  gCalls.clear();
  StepFrames(1);
  // Returning to the Update loop puts it at the end, behind b, while its place among the fixed
  // steps has not changed.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "b.Update", "a.Update"}));
  a.SetUpdating(false);
  engine::Destroy(a);
  a.SetUpdating(true);  // destroyed: stays off
  gCalls.clear();
  StepFrames(2);
  // Destroyed things are removed after the Updates of the first frame. From the moment it is
  // marked, a gets no fixed step and no Update, whatever SetUpdating says.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"b.FixedUpdate", "b.Update", "a.OnDisable", "a.OnDestroy",
                                              "b.FixedUpdate", "b.Update"}));
}

TEST_F(LifecycleTest, AComponentNotFixedUpdatingStillUpdatesAndStepsInItsOwnPlaceWhenOnAgain) {
  GameObject& g = scene().CreateGameObject("g");
  auto& a = g.AddComponent<Recorder>("a");
  g.AddComponent<Recorder>("b");
  StepFrames(1);
  a.SetFixedUpdating(false);
  gCalls.clear();
  StepFrames(1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"b.FixedUpdate", "a.Update", "b.Update"}));
  g.SetActive(false);
  g.SetActive(true);
  a.SetFixedUpdating(true);
  gCalls.clear();
  StepFrames(1);
  // Unlike SetUpdating, this switch keeps the old order: a steps before b again, although it was
  // off, and its object inactive, in between.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update"}));
  a.SetEnabled(false);
  a.SetFixedUpdating(false);
  a.SetFixedUpdating(true);  // disabled: stays silent
  gCalls.clear();
  StepFrames(1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"b.FixedUpdate", "b.Update"}));
}

// Such a component stays in its place: in a frame with input it updates where it always did.
TEST_F(LifecycleTest, AComponentUpdatingOnInputOnlyUpdatesInItsPlaceInFramesWithInput) {
  namespace Input = engine::Input;
  // Input state is global and not part of the scene, so it is cleared here and again at the end to
  // keep keys and touches from reaching other tests.
  Input::Reset();
  scene().GetOrCreateSystem<engine::InputSystem>();
  GameObject& g = scene().CreateGameObject("g");
  auto& a = g.AddComponent<Recorder>("a");
  g.AddComponent<Recorder>("b");
  a.SetUpdatingOnInputOnly(true);
  StepFrames(1);
  const std::vector<std::string> quiet{"b.Update"}, input{"a.Update", "b.Update"};
  // Feeds the input first, then steps one frame and returns what that frame updated. An empty
  // function, passed as nullptr, stands for a frame without input.
  const auto frame = [&](const std::function<void()>& feed) {  // the frame's Update calls
    if (feed) feed();
    gCalls.clear();
    StepFrames(1);
    // The dot matters: "a.FixedUpdate" ends with "Update" but not with ".Update", so fixed steps
    // are removed together with the other callbacks.
    std::erase_if(gCalls, [](const std::string& call) { return !call.ends_with(".Update"); });
    return gCalls;
  };
  EXPECT_EQ(frame(nullptr), quiet);
  EXPECT_EQ(frame([] { Input::FeedKeyDown(Input::kKeyEscape); }), input);
  // The key was never released, so a key that is merely held does not count as input, just like
  // the pointer button below.
  EXPECT_EQ(frame(nullptr), quiet);
  EXPECT_EQ(frame([] { Input::FeedPointerDown({10, 10}); }), input);
  EXPECT_EQ(frame(nullptr), quiet);  // the button is only held
  EXPECT_EQ(frame([] { Input::FeedPointerUp({10, 10}); }), input);
  EXPECT_EQ(frame([] { Input::FeedTouch(1, {10, 10}, engine::TouchPhase::Began); }), input);
  EXPECT_EQ(frame(nullptr), input);  // a touch that stays
  EXPECT_EQ(frame([] { Input::FeedTouch(1, {10, 10}, engine::TouchPhase::Ended); }), input);
  EXPECT_EQ(frame(nullptr), quiet);
  EXPECT_EQ(frame([] { Input::SetScreenSize(800, 600); }), input);  // a screen of a new size
  // Setting the same size again changes nothing, so the frame stays quiet.
  EXPECT_EQ(frame([] { Input::SetScreenSize(800, 600); }), quiet);
  // Switched on or off in a quiet frame, it follows at once; disabled, it stays silent either way.
  a.SetUpdatingOnInputOnly(false);
  EXPECT_EQ(frame(nullptr), input);
  a.SetUpdatingOnInputOnly(true);
  EXPECT_EQ(frame(nullptr), quiet);
  a.SetEnabled(false);
  EXPECT_EQ(frame([] { Input::FeedKeyDown('x'); }), quiet);
  a.SetEnabled(true);
  // The same key went down in the frame before without a release, and feeding it again still
  // counts as input.
  EXPECT_EQ(frame([] { Input::FeedKeyDown('x'); }), input);
  // Destroyed, it is dropped when the input next comes or goes.
  engine::Destroy(a);
  // The result is not checked. This frame ends the component and takes the scene from input to no
  // input, so the next one tests the list after both changes.
  frame(nullptr);
  EXPECT_EQ(frame([] { Input::FeedKeyDown('x'); }), quiet);
  Input::Reset();
}

// However a component stops running for a while, it runs again in its place in both loops.
TEST_F(LifecycleTest, AComponentIdleForAWhileRunsAgainInItsPlace) {
  // Each entry switches the recorder off and on by another route, with the same effect expected
  // from all three.
  struct Case {
    const char* name;
    std::function<void(Recorder&, bool)> run;
  };
  const Case cases[] = {
      {"disabled", [](Recorder& a, bool on) { a.SetEnabled(on); }},
      {"object inactive", [](Recorder& a, bool on) { a.gameObject().SetActive(on); }},
      {"parent inactive", [](Recorder& a, bool on) { a.gameObject().parent()->SetActive(on); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& parent = scene().CreateGameObject("parent");
    GameObject& g = scene().CreateGameObject("g", &parent);
    auto& a = g.AddComponent<Recorder>("a");
    // Lives on an object outside the parent, so no route switches it off too. It keeps both loops
    // busy while a is away.
    auto& b = scene().CreateGameObject("h").AddComponent<Recorder>("b");
    StepFrames(1);
    c.run(a, false);
    StepFrames(3);
    c.run(a, true);
    gCalls.clear();
    StepFrames(2);
    std::vector<std::string> updates, steps;
    for (const std::string& call : gCalls)
      if (call.ends_with(".FixedUpdate"))
        steps.push_back(call);
      else if (call.ends_with(".Update"))
        updates.push_back(call);
    EXPECT_EQ(updates, (std::vector<std::string>{"a.Update", "b.Update", "a.Update", "b.Update"}));
    // How many steps fall into the two frames depends on the time gathered so far, one or two in
    // this case. The test therefore asks only for at least one, and for a and b to take turns
    // starting with a.
    ASSERT_FALSE(steps.empty());
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], i % 2 ? "b.FixedUpdate" : "a.FixedUpdate");
    // The cases share one scene. Anything left over would add its calls to the log of the next
    // case, so both trees are destroyed and a frame is stepped to remove them.
    engine::Destroy(parent);
    engine::Destroy(b.gameObject());
    StepFrames(1);
  }
}

TEST_F(LifecycleTest, DestroyIsSeenAtOnceAndRemovedAtFrameEnd) {
  GameObject& parent = scene().CreateGameObject("parent");
  GameObject& child = scene().CreateGameObject("child", &parent);
  auto& rec = child.AddComponent<Recorder>("c");
  engine::Ref<GameObject> parentRef(parent), childRef(child);
  engine::Ref<Recorder> recRef(rec);
  StepFrames(1);
  gCalls.clear();

  engine::Destroy(parent);
  // No frame has run since Destroy. Marking the parent turns references to its child and to the
  // child's component false as well, and hides the child from look-ups.
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(recRef);
  EXPECT_EQ(scene().Find("child"), nullptr);
  EXPECT_EQ(scene().objectCount(), 2u);  // still there until the frame ends
  StepFrames(1);
  EXPECT_EQ(scene().objectCount(), 0u);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, AReferenceStaysFalseAfterWhatItPointedAtIsFreedAndItsPlaceReused) {
  GameObject& keeper = scene().CreateGameObject("keeper");
  GameObject& gone = scene().CreateGameObject("gone");
  engine::Ref<GameObject> goneRef(gone);
  engine::Ref<Recorder> recRef(keeper.AddComponent<Recorder>("r"));
  // Kept as a value to compare with later; it must stay usable after the object itself is freed.
  const engine::LifeToken goneToken = gone.lifeToken();
  engine::Destroy(gone);
  // The component goes alone while its object lives on, so component references are tested apart
  // from those to objects.
  engine::Destroy(*recRef.get());
  StepFrames(1);  // both freed

  // New objects and components take the freed memory and liveness places first.
  std::vector<engine::Ref<GameObject>> fresh;
  std::vector<engine::Ref<Recorder>> freshRecs;
  for (int i = 0; i < 300; ++i) {
    GameObject& g = scene().CreateGameObject("fresh");
    fresh.emplace_back(g);
    freshRecs.emplace_back(keeper.AddComponent<Recorder>("f"));
    // If a token named nothing but a place, a new object put into the freed place would get an
    // equal one, and goneRef would seem to be alive again.
    EXPECT_NE(g.lifeToken(), goneToken);
  }
  EXPECT_FALSE(goneRef);
  EXPECT_FALSE(recRef);
  EXPECT_EQ(goneRef.get(), nullptr);
  EXPECT_FALSE(goneToken.alive());
  // Checked after all 300 rounds, so references taken early must also have survived whatever
  // growth the later objects caused.
  for (size_t i = 0; i < fresh.size(); ++i) {
    EXPECT_TRUE(fresh[i]);
    EXPECT_TRUE(freshRecs[i]);
  }
  // Marked for removal: a reference taken now is false from the start, and the object's token
  // is still the one taken while it lived (tweens are found by it).
  GameObject& marked = scene().CreateGameObject("marked");
  const engine::LifeToken before = marked.lifeToken();
  engine::Destroy(marked);
  EXPECT_FALSE(engine::Ref<GameObject>(marked));
  EXPECT_FALSE(marked.IsAlive());
  EXPECT_EQ(marked.lifeToken(), before);
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
  struct Counter : engine::Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  auto& c = scene().CreateGameObject("c").AddComponent<Counter>();
  AdvanceSeconds(1.0);
  // 1 s / 0.02 s = 50 steps. The second at scale 0 adds none, and the one at scale 2 adds 100,
  // which makes 150.
  EXPECT_EQ(c.steps, 50);
  engine::Time::timeScale = 0;
  AdvanceSeconds(1.0);
  EXPECT_EQ(c.steps, 50);
  engine::Time::timeScale = 2;
  AdvanceSeconds(1.0);
  EXPECT_EQ(c.steps, 150);
}

TEST_F(LifecycleTest, LookUpsByNamePathTagAndType) {
  GameObject& root = scene().CreateGameObject("root");
  GameObject& mid = scene().CreateGameObject("mid", &root);
  GameObject& leaf = scene().CreateGameObject("leaf", &mid);
  leaf.SetTag("Ball");
  auto& rec = leaf.AddComponent<Recorder>("leaf");

  EXPECT_EQ(root.Find("mid/leaf"), &leaf);
  EXPECT_EQ(root.Find("mid/none"), nullptr);
  EXPECT_EQ(root.FindDeep("leaf"), &leaf);
  EXPECT_EQ(scene().Find("leaf"), &leaf);
  EXPECT_EQ(scene().FindWithTag("Ball"), &leaf);
  EXPECT_EQ(scene().FindObjectOfType<Recorder>(), &rec);
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &rec);
  // The search starts at the object itself, so the leaf finds its own recorder before any parent
  // is asked.
  EXPECT_EQ(leaf.GetComponentInParent<Recorder>(), &rec);

  // The leaf's own switch stays on. Look-ups go by the state of the whole chain of parents, so it
  // vanishes from the ordinary ones and is found only by those that include inactive objects.
  mid.SetActive(false);
  EXPECT_EQ(scene().Find("leaf"), nullptr);
  EXPECT_EQ(scene().FindIncludingInactive("leaf"), &leaf);
  EXPECT_EQ(scene().FindObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(scene().FindObjectOfType<Recorder>(true), &rec);
}

// A first base of its own puts the component part at a non-zero offset inside the object.
struct Touchable {
  virtual ~Touchable() = default;
  int touches = 0;
};
struct Plain : engine::Component {};
// Touchable comes first, so converting between a component pointer and a button pointer moves the
// address. A look-up that remembers its answer has to apply that shift and cannot just reuse the
// component's address.
struct Button : Touchable, engine::Component {};
struct RoundButton : Button {};

TEST_F(LifecycleTest, TypeLookUpsAnswerAlikeForEveryObjectOfAClass) {
  // Asked twice, on objects whose components differ, so a remembered answer for one class must
  // hold for the next object of that class and never leak to another class.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    GameObject& a = scene().CreateGameObject("a");
    Plain& plain = a.AddComponent<Plain>();
    RoundButton& roundButton = a.AddComponent<RoundButton>();
    GameObject& b = scene().CreateGameObject("b");
    Button& button = b.AddComponent<Button>();

    EXPECT_EQ(a.GetComponent<Plain>(), &plain);
    EXPECT_EQ(a.GetComponent<Button>(), &roundButton);
    EXPECT_EQ(a.GetComponent<RoundButton>(), &roundButton);
    EXPECT_EQ(b.GetComponent<Button>(), &button);
    // Finding by class works upwards only: a RoundButton answers as a Button, but a plain Button
    // is no RoundButton.
    EXPECT_EQ(b.GetComponent<RoundButton>(), nullptr);
    EXPECT_EQ(b.GetComponent<Plain>(), nullptr);
    EXPECT_EQ(a.GetComponents<engine::Component>().size(), 2u);
    // Writes through the pointer that was found and reads through the one AddComponent returned.
    // With a wrong address the value would land somewhere else.
    a.GetComponent<Button>()->touches = 3;
    EXPECT_EQ(roundButton.touches, 3);
  }
}

TEST(TransformTest, WorldAndLocalFollowTheParent) {
  engine::Scene s;
  GameObject& parent = s.CreateGameObject("p");
  GameObject& child = s.CreateGameObject("c", &parent);
  parent.transform().SetLocalPosition({100, 50});
  parent.transform().SetLocalScale({2, 2, 1});
  parent.transform().SetLocalRotation(90);
  child.transform().SetLocalPosition({10, 0});
  // Scale comes first, then rotation, then position: (10, 0) becomes (20, 0), turned by 90 degrees
  // (0, 20), moved (100, 70).
  const engine::Vec3 w = child.transform().position();
  EXPECT_NEAR(w.x, 100, 1e-3);
  EXPECT_NEAR(w.y, 70, 1e-3);

  const uint64_t before = child.transform().version();
  // Takes a world position and stores the local one that leads to it, here (-25, 50): doubled,
  // turned and moved by the parent it ends at (0, 0).
  child.transform().SetPosition({0, 0});
  EXPECT_GT(child.transform().version(), before);
  const engine::Vec3 back = child.transform().position();
  EXPECT_NEAR(back.x, 0, 1e-3);
  EXPECT_NEAR(back.y, 0, 1e-3);
  const uint64_t afterMove = child.transform().version();
  parent.transform().SetLocalPosition({0, 0});
  EXPECT_GT(child.transform().version(), afterMove);  // a parent's move counts

  // A pose written back in the plane lands on the world point and angle and keeps its depth.
  parent.transform().SetLocalPosition({100, 50, 3});
  child.transform().SetLocalPosition({1, 2, 7});
  child.transform().SetPlanarPositionAndRotation({40, 60}, 30);
  EXPECT_NEAR(child.transform().position().x, 40, 1e-3);
  EXPECT_NEAR(child.transform().position().y, 60, 1e-3);
  EXPECT_NEAR(child.transform().rotation(), 30, 1e-3);
  // Only x, y and the angle are written; the local depth set above must survive.
  EXPECT_EQ(child.transform().localPosition().z, 7);
}

TEST(TransformTest, PlanarPosesWrittenThroughASharedParentSpaceAreExactlyTheInverse) {
  // Every kind of parent: the space's steps must be the inverse's own, to the last bit.
  struct Parent {
    const char* what;
    engine::Vec3 position, scale;
    float rotation;
    bool nested;  // under a turned, moved grandparent
  } parents[] = {
      {"root", {}, {1, 1, 1}, 0, false},
      {"moved", {10.5f, -3.25f, 2}, {1, 1, 1}, 0, false},
      {"turned", {7, 9, 0}, {1, 1, 1}, 33.3f, false},
      {"scaled", {-4, 1, 0}, {2, 0.3f, 1}, 0, false},
      {"flattened", {0, 0, 0}, {0, 1, 1}, 12, false},
      {"all under a grandparent", {5, -6, 0}, {1.5f, 0.7f, 1}, -71, true},
  };
  const engine::Vec2 worlds[] = {{0, 0}, {123.456f, -78.9f}, {-0.001f, 3e4f}};
  for (const Parent& p : parents) {
    engine::Scene s;
    GameObject& grand = s.CreateGameObject("g");
    grand.transform().SetLocalPosition({-30, 20, 0});
    grand.transform().SetLocalRotation(15);
    GameObject& parent = s.CreateGameObject("p", p.nested ? &grand : nullptr);
    parent.transform().SetLocalPosition(p.position);
    parent.transform().SetLocalScale(p.scale);
    parent.transform().SetLocalRotation(p.rotation);
    // In this case the parent object exists but a and b are not put under it, and the space is
    // built from a null transform.
    const bool isRoot = std::string_view(p.what) == "root";
    GameObject& a = s.CreateGameObject("a", isRoot ? nullptr : &parent);
    GameObject& b = s.CreateGameObject("b", isRoot ? nullptr : &parent);
    const engine::Transform* space = isRoot ? nullptr : &parent.transform();
    // Taken once the parent has its final pose, then used for all three points. It describes the
    // parent as it is at this moment.
    const engine::PlanarParentSpace shared(space);
    for (engine::Vec2 w : worlds) {
      // The same pose is written in two ways, a through the single call and b through the shared
      // space. Both are then compared with an inverse worked out here.
      a.transform().SetPlanarPositionAndRotation(w, 40);
      b.transform().SetPlanarPose(shared, w, 40, nullptr);
      const engine::Vec3 expected =
          space ? space->InverseTransformPoint({w.x, w.y, 0}) : engine::Vec3{w.x, w.y, 0};
      const float rotation = 40 - (space ? space->rotation() : 0.f);
      for (GameObject* g : {&a, &b}) {
        // Exact equality on purpose, with no tolerance. It also rules out NaN, which never equals
        // itself, even for the parent flattened to zero width.
        EXPECT_EQ(g->transform().localPosition().x, expected.x) << p.what;
        EXPECT_EQ(g->transform().localPosition().y, expected.y) << p.what;
        EXPECT_EQ(g->transform().localRotation(), rotation) << p.what;
      }
    }
    EXPECT_TRUE(shared.IsOf(space));
    // The scale written is the one it already has, yet the write makes the space stale. Without a
    // parent there is nothing to go stale, so only the root case still matches.
    parent.transform().SetLocalScale(p.scale);  // any change of the parent, or above it
    EXPECT_EQ(shared.IsOf(space), isRoot) << p.what;
    EXPECT_FALSE(shared.IsOf(&grand.transform()));
    const engine::PlanarParentSpace again(space);
    grand.transform().SetLocalRotation(15);
    // Turning the grandparent reaches only the parent nested under it; for the others the new
    // space remains valid.
    EXPECT_EQ(again.IsOf(space), !p.nested) << p.what;
  }
}

struct CountingFollower final : engine::TransformFollower {
  int told = 0;
  void OnFollowedMoved() override { ++told; }
  void OnFollowedChanged() override {}
};

TEST(TransformTest, FollowersHearTheirParentsAcrossAMove) {
  engine::Scene s;
  GameObject& oldRoot = s.CreateGameObject("old");
  GameObject& newRoot = s.CreateGameObject("new");
  GameObject& mid = s.CreateGameObject("mid", &oldRoot);
  GameObject& leaf = s.CreateGameObject("leaf", &mid);
  GameObject& sibling = s.CreateGameObject("sibling", &oldRoot);
  newRoot.transform().SetLocalPosition({5, 0});  // before anything follows
  // Declared after the scene, so it is destroyed first. The leaf's pointer to it is set back to
  // null further down, before that happens.
  CountingFollower follower;
  leaf.transform().SetFollower(&follower);

  uint64_t seen = leaf.transform().version();
  // Tells whether the leaf's version grew since the last question and remembers the new value, so
  // each call covers only what happened since the one before.
  auto changed = [&] {
    const uint64_t now = leaf.transform().version();
    const bool grew = now > seen;
    seen = now;
    return grew;
  };
  oldRoot.transform().SetLocalPosition({1, 0});
  // The move happened two levels above the leaf and is still reported once, not once for each
  // level.
  EXPECT_EQ(follower.told, 1);
  EXPECT_TRUE(changed());
  sibling.transform().SetLocalPosition({2, 0});  // not on the leaf's path
  EXPECT_EQ(follower.told, 1);
  EXPECT_FALSE(changed());

  mid.SetParent(&newRoot);
  // Changing the parent of mid moves the leaf along with it, which counts as a move even though
  // the leaf's own parent is the same as before.
  EXPECT_EQ(follower.told, 2);
  EXPECT_TRUE(changed());
  oldRoot.transform().SetLocalPosition({3, 0});
  // The old root is no longer above the leaf, so the path along which moves are reported must have
  // been rebuilt with the new parent.
  EXPECT_EQ(follower.told, 2);
  EXPECT_FALSE(changed());
  newRoot.transform().SetLocalRotation(90);
  EXPECT_EQ(follower.told, 3);
  EXPECT_TRUE(changed());

  // Unfollowed objects still see their parents' changes in their version.
  leaf.transform().SetFollower(nullptr);
  const uint64_t midBefore = mid.transform().version();
  newRoot.transform().SetLocalPosition({4, 0});
  EXPECT_EQ(follower.told, 3);
  EXPECT_TRUE(changed());
  EXPECT_GT(mid.transform().version(), midBefore);
  mid.SetParent(&oldRoot);
  oldRoot.transform().SetLocalPosition({6, 0});
  EXPECT_TRUE(changed());
}

}  // namespace

namespace {
// Update declared by a base class, or kept private, still runs for the derived component.
struct TicksInBase : engine::Component {
  int updates = 0, steps = 0;
  void Update() override { ++updates; }
  void FixedUpdate() override { ++steps; }
};
struct DerivedWithoutOwnUpdate : TicksInBase {};
class PrivateUpdate : public engine::Component {
 public:
  int updates = 0;

 private:
  // Being private limits who may name the function, not who receives the virtual call, so the
  // engine reaches it through the base class.
  void Update() override { ++updates; }
};

TEST_F(LifecycleTest, InheritedAndPrivateCallbacksStillRun) {
  auto& derived = scene().CreateGameObject("d").AddComponent<DerivedWithoutOwnUpdate>();
  auto& hidden = scene().CreateGameObject("p").AddComponent<PrivateUpdate>();
  AdvanceSeconds(0.5);
  // Half a second is 30 frames of 1/60 s and 25 steps of 0.02 s.
  EXPECT_EQ(derived.updates, 30);
  EXPECT_EQ(derived.steps, 25);
  EXPECT_EQ(hidden.updates, 30);
}

// A system's callback (a click, a contact) may add systems to the scene, enough to grow the list.
struct CountingSystem : engine::SceneSystem {
  int frames = 0;
  void EndFrame(engine::Scene&) override { ++frames; }
};
struct AddsSystems : engine::SceneSystem {
  std::vector<std::unique_ptr<CountingSystem>> added;
  void BeginFrame(engine::Scene& scene) override {
    // Adds its systems in the first frame only; otherwise every frame would bring 32 more.
    if (!added.empty()) return;
    // The scene is given references, so each system sits in its own allocation. Kept by value,
    // they would move whenever the vector grew, and the scene's references would dangle.
    for (int i = 0; i < 32; ++i) scene.AddSystem(*added.emplace_back(std::make_unique<CountingSystem>()));
  }
};

// Spawns more of itself when destroyed, the first time only.
struct SpawnsOnDestroy : engine::Component {
  // Static, because it is read after the components, and the scene that held them, are gone. Tests
  // must reset it themselves.
  static inline int destroyed = 0;
  bool spawn = false;
  void OnDestroy() override {
    ++destroyed;
    if (!spawn) return;
    // The new components keep spawn at false, so the chain ends after one round.
    for (int i = 0; i < 32; ++i) scene().CreateGameObject("spawned").AddComponent<SpawnsOnDestroy>();
  }
};

TEST_F(LifecycleTest, ChildGivenToADestroyedParentGoesWithIt) {
  GameObject& parent = scene().CreateGameObject("parent");
  engine::Destroy(parent);
  GameObject& created = scene().CreateGameObject("created", &parent);
  created.AddComponent<Recorder>("c");
  GameObject& moved = scene().CreateGameObject("moved");
  moved.SetParent(&parent);
  // Both ways under a marked parent, being created there and being moved there, mark the object at
  // once, without waiting for a frame. One frame then clears all three.
  EXPECT_TRUE(created.destroyed());
  EXPECT_TRUE(moved.destroyed());
  gCalls.clear();
  StepFrames(1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
  EXPECT_EQ(scene().objectCount(), 0u);
}

#ifndef NDEBUG
TEST(InvariantDeathTest, AnObjectUsedThroughAReferenceAfterItsDestructionStopsDebugBuilds) {
  engine::Scene local;
  GameObject& g = local.CreateGameObject("gone");
  engine::Ref<GameObject> ref(g);
  local.Destroy(g);
  // The statement runs in a child process that must stop with this message. No frame has been
  // stepped, so the check reacts to the mark left by Destroy and not to freed memory.
  EXPECT_DEATH((void)ref->name(), "used through a reference after it was destroyed");
}
#endif

TEST_F(LifecycleTest, SceneTeardownDisablesBeforeItDestroys) {
  {
    engine::Scene local;
    local.CreateGameObject("a").AddComponent<Recorder>("a");
    GameObject& off = local.CreateGameObject("off");
    off.AddComponent<Recorder>("off");  // awake and enabled once, then switched off
    off.SetActive(false);
    local.CreateGameObject("never", nullptr).SetActive(false);
    // The object is already inactive when the component arrives, so Awake never runs, and an
    // ordinary look-up would not find the object.
    local.FindIncludingInactive("never")->AddComponent<Recorder>("never");  // never awoken
    gCalls.clear();
  }
  // Closing callbacks mirror what was opened: "off" is already disabled and gets only OnDestroy,
  // while "never" was not awoken and gets nothing.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy", "off.OnDestroy"}));
}

TEST_F(LifecycleTest, SceneTeardownSurvivesOnDestroyAddingComponents) {
  SpawnsOnDestroy::destroyed = 0;
  {
    engine::Scene local;
    local.CreateGameObject("a").AddComponent<SpawnsOnDestroy>().spawn = true;
    local.CreateGameObject("b").AddComponent<SpawnsOnDestroy>();
  }
  // The two created here and the 32 spawned while the scene was being torn down; those late ones
  // must get their OnDestroy as well.
  EXPECT_EQ(SpawnsOnDestroy::destroyed, 2 + 32);
}

TEST_F(LifecycleTest, SystemsAddedDuringAFrameTakePart) {
  AddsSystems adder;
  CountingSystem behind;  // already in the list after the adder
  scene().AddSystem(adder);
  scene().AddSystem(behind);
  StepFrames(2);
  // The list grows while it is being walked, and a system that stood behind the adder must be
  // neither skipped nor called twice.
  EXPECT_EQ(behind.frames, 2);
  // They were added during the first BeginFrame and already take part in the end of that same
  // frame, hence 2 and not 1.
  for (auto& s : adder.added) EXPECT_EQ(s->frames, 2);
  // The systems belong to this function and die when it returns, while the fixture's scene lives
  // on. They have to leave its list first.
  for (auto& s : adder.added) scene().RemoveSystem(*s);
  scene().RemoveSystem(behind);
  scene().RemoveSystem(adder);
}
// Only its physics and destruction hooks are its own.
struct StepAndDestroyCounter final : engine::SceneSystem {
  int steps = 0, destroyed = 0;
  void PhysicsStep(engine::Scene&, float) override { ++steps; }
  void OnObjectDestroyed(GameObject&) override { ++destroyed; }
};
// Counts frame ends through its base class and adds only the beginning, so one of its hooks is
// inherited and the other its own.
struct FrameCounter : CountingSystem {
  int begun = 0;
  void BeginFrame(engine::Scene&) override { ++begun; }
};

TEST_F(LifecycleTest, EverySystemGetsTheHooksItHas) {
  StepAndDestroyCounter counter;
  FrameCounter frames;
  // Registered as a plain SceneSystem, so its hooks cannot be read off the type of the argument,
  // and both must be called all the same.
  engine::SceneSystem& asBase = frames;  // its own class is not known from here
  scene().AddSystem(counter);
  scene().AddSystem(asBase);
  engine::Destroy(scene().CreateGameObject("gone"));
  StepFrames(3);  // 1/60 s each: one fixed step of 0.02 s
  // Three frames make 0.05 s, which holds two whole steps of 0.02 s.
  EXPECT_EQ(counter.steps, 2);
  EXPECT_EQ(counter.destroyed, 1);
  EXPECT_EQ(frames.begun, 3);
  EXPECT_EQ(frames.frames, 3);
  scene().RemoveSystem(counter);
  scene().RemoveSystem(frames);
}
}  // namespace
