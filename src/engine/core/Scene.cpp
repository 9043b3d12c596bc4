#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace {
// Calls each awake entry's component that runs, the first entries first; an entry whose component
// does not run goes to sleep. A call may move the list (entries are looked up again each time);
// entries added during the pass wait for the next one.
template <class List, class RunsFn, class Call>
void RunAwake(List& list, RunsFn runs, Call call) {
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    auto& entry = list.entry(i);
    if (!entry.awake()) continue;
    Component* c = entry.get();
    if (!runs(*c)) {
      entry.Sleep();
      continue;
    }
    call(*c);
  }
}

Scene* gCurrent = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

Scene::Scene() : mTweens(std::make_unique<TweenManager>()) {
  if (!gCurrent) gCurrent = this;
}

Scene::~Scene() {
  // Components go before the objects, so that OnDestroy can still look at the tree; each gets
  // OnDisable before OnDestroy, as at the end of a frame (a looping sound stops with its scene).
  // Index loop: an OnDisable or OnDestroy may still add components.
  for (size_t i = 0; i < mComponents.size(); ++i)
    if (Component* c = mComponents[i]; c && !c->mDestroyDelivered) {
      c->mDestroyed = c->mDestroyDelivered = true;
      c->RefreshRuns();
      DeliverDestroy(*c);
    }
  mRoutines.clear();
  mFixedStepWaits = 0;
  mInvokes.clear();
  mTweens.reset();
  mObjects.clear();
  for (auto* list : SystemLists()) list->clear();
  mFoundSystems.clear();
  mOwnedSystems.clear();
  if (gCurrent == this) gCurrent = nullptr;
}

Scene* Scene::Current() { return gCurrent; }
void Scene::SetCurrent(Scene* scene) { gCurrent = scene; }

GameObject& Scene::CreateGameObject(std::string name, GameObject* parent) {
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& g = *owned;
  mObjects.Add(std::move(owned));
  if (parent) {
    g.mParent = parent;
    parent->mChildren.push_back(&g);
    g.mActiveInHierarchy = parent->mActiveInHierarchy;
    g.mTransform.mVersion = parent->mTransform.mVersion;
    if (parent->mDestroyed) Destroy(g);  // goes with its parent at the end of the frame
  }
  return g;
}

void Scene::Register(Component& c) {
  mComponents.Add(&c);
  if (c.mHasUpdate && c.mUpdating) mUpdaters.Add(Runner(&c));
  if (c.mHasFixedUpdate) mFixedUpdaters.Add(Runner(&c));
  if (c.mGameObject->activeInHierarchy()) {
    if (mAwakeBatch > 0)
      mPendingAwake.push_back(&c);  // as ActivateComponent would
    else
      ActivateComponent(c);
  }
  if (c.mGameObject->mDestroyed) Destroy(c);  // its object is on its way out: it goes along
}

void Scene::InputOnlyChanged(Component& c) {
  if (c.mUpdatesOnInputOnly)
    mInputOnly.emplace_back(c);
  else
    std::erase(mInputOnly, &c);
  RefreshRunner(c);
}

void Scene::RefreshRunner(Component& c) {
  c.RefreshRuns();
  if (c.mUpdatesOnInputOnly && !mFrameHasInput) c.mRuns = false;  // waits for a frame with input
  WakeRunner(c);
}

void Scene::SetFrameHasInput(bool has) {
  if (has == mFrameHasInput) return;
  mFrameHasInput = has;
  // Off in the flag the update loop tests while frames bring no input, and on again as input
  // comes: a quiet frame calls none of them and the loop reads nothing more. One enabled again in
  // between updates until it is switched off again (without input its Update does nothing).
  std::erase_if(mInputOnly, [](const Ref<Component>& c) { return !c; });
  for (const Ref<Component>& c : mInputOnly) RefreshRunner(*c);
}

void Scene::WakeRunners(Component& c) {
  if (c.mHasUpdate && c.mUpdating)
    if (Runner* r = mUpdaters.Find(&c)) r->Wake();
  if (c.mHasFixedUpdate)
    if (Runner* r = mFixedUpdaters.Find(&c)) r->Wake();
}

void Scene::UpdatingChanged(Component& c) {
  if (c.mUpdating)
    mUpdaters.Add(Runner(&c));
  else
    mUpdaters.Remove(&c);
}

[[gnu::always_inline]] inline void Scene::SwitchOn(Component& c) {
  if (c.mDestroyed) return;
  if (mAwakeBatch > 0) {
    mPendingAwake.push_back(&c);
    return;
  }
  if (!c.mAwoken) {
    c.mAwoken = true;
    c.Awake();
  }
  if (c.mDestroyed || !c.mEnabled || !c.mGameObject->activeInHierarchy() || c.mEnabledCalled) return;
  c.mEnabledCalled = true;
  c.RefreshRuns();
  if (c.mStarted) WakeRunner(c);
  if (c.mHasOnEnable) c.OnEnable();
  if (!c.mStarted) mPendingStart.push_back(&c);
}

[[gnu::always_inline]] inline void Scene::SwitchOff(Component& c) {
  if (c.mStartedRoutines) StopRoutines(c);
  if (!c.mEnabledCalled) return;
  c.mEnabledCalled = false;
  c.RefreshRuns();
  if (c.mHasOnDisable) c.OnDisable();
}

void Scene::ActivateComponent(Component& c) { SwitchOn(c); }
void Scene::DeactivateComponent(Component& c) { SwitchOff(c); }

void Scene::EndAwakeBatch() {
  if (--mAwakeBatch > 0) return;
  // Awake of the whole batch first, then OnEnable, in creation order. The batch's list is taken
  // out (a callback may open and close a batch of its own) and given back for the next batch.
  std::vector<Component*> batch;
  batch.swap(mSpareAwakeList);
  batch.swap(mPendingAwake);
  for (size_t i = 0; i < batch.size(); ++i)
    if (Component* c = batch[i]; !c->mDestroyed && !c->mAwoken && c->mGameObject->activeInHierarchy()) {
      c->mAwoken = true;
      c->Awake();
    }
  for (size_t i = 0; i < batch.size(); ++i)
    if (Component* c = batch[i]; !c->mDestroyed && c->mGameObject->activeInHierarchy()) ActivateComponent(*c);
  batch.clear();
  if (batch.capacity() > mSpareAwakeList.capacity()) mSpareAwakeList.swap(batch);
}

void Scene::OnHierarchyActiveChanged(GameObject& root) {
  const bool parentActive = !root.mParent || root.mParent->mActiveInHierarchy;
  const bool nowActive = root.mActiveSelf && parentActive;
  const auto switchComponents = [this, nowActive](GameObject& g) {
    // Index loop: callbacks may add components.
    for (size_t i = 0; i < g.mComponents.size(); ++i) {
      Component& c = *g.mComponents[i];
      if (nowActive)
        SwitchOn(c);
      else
        SwitchOff(c);
    }
  };
  if (root.mChildren.empty()) {  // a leaf, as most pooled effects are: only its own state flips
    if (root.mActiveInHierarchy == nowActive) return;
    root.mActiveInHierarchy = nowActive;
    root.mTransform.NotifyFollower();
    switchComponents(root);
    return;
  }
  // Set the subtree's state and list the objects whose state flips, then deliver the callbacks.
  // The list is the scene's, kept between calls; a callback that changes another object's state
  // appends past this call's part and takes it off again before this call goes on. The list's
  // order is the callbacks' order: an object, then its children from the last one, each with its
  // own subtree first. Below an object inactive itself nothing flips.
  const size_t first = mFlipped.size();
  const auto list = [this, nowActive](auto& self, GameObject& g) -> void {
    if (g.mActiveInHierarchy != nowActive) mFlipped.push_back(&g);
    g.mActiveInHierarchy = nowActive;
    for (auto it = g.mChildren.rbegin(); it != g.mChildren.rend(); ++it) {
      if ((*it)->mActiveSelf)
        self(self, **it);
      else
        (*it)->UpdateActiveInHierarchy(nowActive);
    }
  };
  list(list, root);
  const size_t last = mFlipped.size();
  for (size_t f = first; f < last; ++f) mFlipped[f]->mTransform.NotifyFollower();
  for (size_t f = first; f < last; ++f) switchComponents(*mFlipped[f]);
  mFlipped.resize(first);
}

void Scene::Destroy(GameObject& object) {
  if (object.mDestroyed) return;
  MarkDestroyed(object);
  mHasDestroyed = true;
}

void Scene::MarkDestroyed(GameObject& object) {
  object.mDestroyed = true;
  object.MarkDead();
  object.mTransform.NotifyFollower();
  mDestroyedObjects.push_back(&object);
  for (auto& c : object.mComponents) {
    if (c->mDestroyed) continue;
    c->mDestroyed = true;
    c->RefreshRuns();
    c->MarkDead();
    mDestroyedComponents.push_back(c.get());
  }
  for (GameObject* child : object.mChildren) MarkDestroyed(*child);
}

void Scene::Destroy(Component& component) {
  if (component.mDestroyed) return;
  component.mDestroyed = true;
  component.RefreshRuns();
  component.mGameObject->mTransform.NotifyFollower();
  if (GameObject& g = *component.mGameObject; !g.mHasDestroyedComponent) {
    g.mHasDestroyedComponent = true;
    mTrimmedObjects.push_back(&g);
  }
  component.MarkDead();
  mDestroyedComponents.push_back(&component);
  mHasDestroyed = true;
}

void Scene::Destroy(GameObject& object, float delaySeconds) {
  if (delaySeconds <= 0) return Destroy(object);
  Ref<GameObject> target(object);
  // Owned by no component: a plain timed entry with the object as its liveness.
  PushInvoke({nullptr,
              [this, target] {
                if (target) Destroy(*target.get());
              },
              Time::time + delaySeconds, 0, false});
}

void Scene::AddSystem(SceneSystem& system, detail::SystemHooks hooks) {
  const std::pair<std::vector<SceneSystem*>*, bool> lists[] = {{&mBeginFrameSystems, hooks.beginFrame},
                                                               {&mPhysicsSystems, hooks.physicsStep},
                                                               {&mEndFrameSystems, hooks.endFrame},
                                                               {&mDestroyWatchers, hooks.objectDestroyed}};
  const bool known = std::find(mSystems.begin(), mSystems.end(), &system) != mSystems.end();
  if (!known) mSystems.push_back(&system);
  for (auto [list, has] : lists)
    if (!has)
      std::erase(*list, &system);
    else if (!known)
      list->push_back(&system);
}

void Scene::RemoveSystem(SceneSystem& system) {
  for (auto* list : SystemLists()) std::erase(*list, &system);
}

void Scene::Frame(float unscaledDelta) {
  Time::unscaledDeltaTime = unscaledDelta;
  Time::deltaTime = unscaledDelta * Time::timeScale;
  Time::time += Time::deltaTime;
  Time::unscaledTime += unscaledDelta;
  Time::realtimeSinceStartup += unscaledDelta;
  ++Time::frameCount;

  // Index loops over the systems: a callback they run may add or remove one.
  for (size_t i = 0; i < mBeginFrameSystems.size(); ++i) mBeginFrameSystems[i]->BeginFrame(*this);
  RunStarts();

  mFixedAccumulator += Time::deltaTime;
  int steps = 0;
  while (mFixedAccumulator >= Time::fixedDeltaTime - 1e-6 && steps < kMaxFixedStepsPerFrame) {
    RunFixedStep();
    mFixedAccumulator -= Time::fixedDeltaTime;
    ++steps;
  }
  if (steps == kMaxFixedStepsPerFrame) mFixedAccumulator = std::min<double>(mFixedAccumulator, 0);

  RunAwake(mUpdaters, Runs, [](Component& c) { c.Update(); });
  mUpdaters.CloseHolesIfSparse(4);  // the update loop skips holes every frame: keep them few
  RunRoutines();
  if (mInvokesToDrop || Time::time >= mNextInvokeDue - 1e-9) RunInvokes();
  mTweens->Update(Time::deltaTime, unscaledDelta);
  RemoveDestroyed();
  for (size_t i = 0; i < mEndFrameSystems.size(); ++i) mEndFrameSystems[i]->EndFrame(*this);
}

void Scene::RunStarts() {
  if (mPendingStart.empty()) return;
  // Start may add components that start in this same pass.
  for (size_t i = 0; i < mPendingStart.size(); ++i) {
    Component* c = mPendingStart[i];
    if (c->mStarted || !c->isActiveAndEnabled()) continue;
    c->mStarted = true;
    RefreshRunner(*c);
    c->Start();
  }
  mPendingStart.clear();
}

// Inline, always: the routine loops resume one or two routines in most frames.
[[gnu::always_inline]] inline void Scene::ResumeRoutine(size_t i) {
  const bool waitedForStep = mRoutines[i].wait.kind == WaitKind::NextFixedStep;
  mRoutines[i].routine.Resume();  // may start others, which can move the list
  RoutineEntry& e = mRoutines[i];
  e.finished = e.routine.done();
  e.wait = e.finished ? Routine::Wait{} : e.routine.wait();
  if (e.finished) mRoutinesToDrop = true;
  mFixedStepWaits += (e.wait.kind == WaitKind::NextFixedStep);
  mFixedStepWaits -= waitedForStep;
}

// Inline, always: run by Frame only, once a step.
[[gnu::always_inline]] inline void Scene::RunFixedStep() {
  Time::inFixedTimeStep = true;
  const float frameDelta = Time::deltaTime;
  Time::deltaTime = Time::fixedDeltaTime;
  Time::fixedTime += Time::fixedDeltaTime;
  ++Time::fixedStepCount;
  RunAwake(mFixedUpdaters, RunsFixed, [](Component& c) { c.FixedUpdate(); });
  for (size_t i = 0; i < mPhysicsSystems.size(); ++i)
    mPhysicsSystems[i]->PhysicsStep(*this, Time::fixedDeltaTime);
  for (size_t i = 0; mFixedStepWaits > 0 && i < mRoutines.size(); ++i) {
    const auto& e = mRoutines[i];
    if (e.wait.kind == WaitKind::NextFixedStep && e.wait.Due() && e.owner) ResumeRoutine(i);
  }
  Time::deltaTime = frameDelta;
  Time::inFixedTimeStep = false;
}

void Scene::StartRoutine(Component& owner, Routine routine) {
  if (!routine.valid() || owner.mDestroyed) return;
  if (!owner.mGameObject->activeInHierarchy()) {
    Log::Warn(Cat("routine not started: object '", owner.name(), "' is inactive"));
    return;
  }
  owner.mStartedRoutines = true;
  mRoutines.push_back({Ref<Component>(owner), std::move(routine), {}, false});
  ResumeRoutine(mRoutines.size() - 1);
}

void Scene::StopRoutines(const Component& owner) {
  if (!owner.mStartedRoutines) return;  // a pooled effect switched off looks at no routine
  // Deferred: a routine may stop itself while it runs.
  for (auto& e : mRoutines)
    if (e.owner.get() == &owner) {
      e.owner.reset();
      mRoutinesToDrop = true;
    }
}

// Inline, always: run once a frame, from Frame only.
[[gnu::always_inline]] inline void Scene::RunRoutines() {
  for (size_t i = 0; i < mRoutines.size(); ++i) {
    const auto& e = mRoutines[i];
    if (!e.finished && e.wait.Due() && e.owner) ResumeRoutine(i);
  }
  if (!mRoutinesToDrop) return;
  mRoutinesToDrop = false;
  std::erase_if(mRoutines, [this](const RoutineEntry& e) {
    const bool drop = !e.owner || e.finished;
    if (drop && e.wait.kind == WaitKind::NextFixedStep) --mFixedStepWaits;
    return drop;
  });
}

void Scene::AddInvoke(Component& owner, std::function<void()> action, float delay, float rate) {
  if (owner.mDestroyed) return;
  owner.mAddedInvokes = true;
  PushInvoke({Ref<Component>(owner), std::move(action), Time::time + delay, rate, true});
}

void Scene::PushInvoke(InvokeEntry entry) {
  mNextInvokeDue = std::min(mNextInvokeDue, entry.nextTime);
  mInvokes.push_back(std::move(entry));
}

void Scene::CancelInvokes(const Component& owner) {
  for (auto& e : mInvokes)
    if (e.owner.get() == &owner) e.cancelled = mInvokesToDrop = true;
}

void Scene::RunInvokes() {
  for (size_t i = 0; i < mInvokes.size(); ++i) {
    // A component destroyed earlier in the frame gets no more calls.
    if (mInvokes[i].ownedByComponent && !mInvokes[i].owner) mInvokes[i].cancelled = true;
    if (mInvokes[i].cancelled || Time::time < mInvokes[i].nextTime - 1e-9) continue;
    auto action = mInvokes[i].action;  // copy: the action may add invokes
    if (mInvokes[i].rate > 0)
      mInvokes[i].nextTime += mInvokes[i].rate;
    else
      mInvokes[i].cancelled = true;
    action();
  }
  std::erase_if(mInvokes, [](const InvokeEntry& e) { return e.cancelled; });
  mInvokesToDrop = false;
  mNextInvokeDue = kNever;
  for (const InvokeEntry& e : mInvokes) {
    mNextInvokeDue = std::min(mNextInvokeDue, e.nextTime);
    // An owner destroyed after its entry was looked at in this pass.
    if (e.ownedByComponent && !e.owner) mInvokesToDrop = true;
  }
}

void Scene::FlushDestroyed() { RemoveDestroyed(); }

void Scene::DeliverDestroy(Component& c) {
  if (c.mAddedInvokes) mInvokesToDrop = true;      // its invokes go in the next pass
  if (c.mStartedRoutines) mRoutinesToDrop = true;  // and its routines
  if (c.mEnabledCalled) {
    c.mEnabledCalled = false;
    c.RefreshRuns();
    c.OnDisable();
  }
  if (c.mAwoken) c.OnDestroy();
}

void Scene::RemoveDestroyed() {
  if (!mHasDestroyed) return;
  // Index loop: OnDisable and OnDestroy may destroy more, which lands at the end of the list.
  for (size_t i = 0; i < mDestroyedComponents.size(); ++i) {
    Component* c = mDestroyedComponents[i];
    if (c->mDestroyDelivered) continue;
    c->mDestroyDelivered = true;
    DeliverDestroy(*c);
  }
  // Only what was destroyed is visited; what a system destroys from here on waits a frame.
  mHasDestroyed = false;
  mRemovingComponents.swap(mDestroyedComponents);
  mRemovingObjects.swap(mDestroyedObjects);
  auto dead = [](Component* c) { return c->mDestroyed; };
  if (!mPendingStart.empty()) std::erase_if(mPendingStart, dead);
  if (!mPendingAwake.empty()) std::erase_if(mPendingAwake, dead);
  for (Component* c : mRemovingComponents) {
    mComponents.Remove(c);
    // Only classes with their own Update or FixedUpdate ever join those lists.
    if (c->mHasUpdate) mUpdaters.Remove(c);
    if (c->mHasFixedUpdate) mFixedUpdaters.Remove(c);
  }
  for (GameObject* g : mTrimmedObjects) {
    g->mHasDestroyedComponent = false;
    if (!g->mDestroyed)
      std::erase_if(g->mComponents, [](const std::unique_ptr<Component>& c) { return c->mDestroyed; });
  }
  mTrimmedObjects.clear();
  // Index loops: a system told of a destroyed object may add or remove a system.
  for (size_t i = 0; i < mRemovingObjects.size(); ++i) {
    GameObject* g = mRemovingObjects[i];
    for (size_t k = 0; k < mDestroyWatchers.size(); ++k) mDestroyWatchers[k]->OnObjectDestroyed(*g);
    if (g->mParent && !g->mParent->mDestroyed) {
      auto& siblings = g->mParent->mChildren;
      if (const auto at = g->FindInSiblings(); at != siblings.end()) siblings.erase(at);
    }
  }
  for (GameObject* g : mRemovingObjects) mObjects.Remove(g);  // frees it and its components
  mRemovingComponents.clear();
  mRemovingObjects.clear();
  mObjects.CloseHolesIfSparse();
  mComponents.CloseHolesIfSparse();
  mFixedUpdaters.CloseHolesIfSparse();
}

GameObject* Scene::Find(std::string_view name) const {
  for (auto& g : mObjects)
    if (g && !g->mDestroyed && g->mActiveInHierarchy && g->mName == name) return g.get();
  return nullptr;
}

GameObject* Scene::FindIncludingInactive(std::string_view name) const {
  for (auto& g : mObjects)
    if (g && !g->mDestroyed && g->mName == name) return g.get();
  return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (auto& g : mObjects)
    if (g && !g->mDestroyed && g->mActiveInHierarchy && g->mTag == tag) return g.get();
  return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto& g : mObjects)
    if (g && !g->mDestroyed && g->mActiveInHierarchy && g->mTag == tag) out.push_back(g.get());
  return out;
}

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> out;
  for (auto& g : mObjects)
    if (g && !g->mDestroyed && !g->mParent) out.push_back(g.get());
  return out;
}

}  // namespace engine
