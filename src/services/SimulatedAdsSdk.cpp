/*
 * Imitates an ads SDK with timers and a queue of events. Load and Show change the state at once,
 * but their results reach the subscriber through Post, so no ad event handler runs inside the call
 * that caused it. Each frame with work to do, Step finishes due loads, ends an expired ad and then
 * drains the queue. The busy flag lets idle frames skip all of this, so whatever starts work must
 * set it.
 */
#include "services/SimulatedAdsSdk.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace {
double Now() { return engine::Time::realtimeSinceStartup; }
// What a shown ad earns the publisher in the simulation, per kind.
constexpr double kRevenue[2] = {0.002, 0.01};
}  // namespace

void SimulatedAdsSdk::Initialize() {
  Post([this] {
    mInitialized = true;
    if (mOnInitialized) mOnInitialized();
  });
}

void SimulatedAdsSdk::Load(Kind kind, const std::string& adUnitId) {
  Unit& unit = Of(kind);
  // A ready ad belongs to one unit id; loading under another id discards it, while a reload of the
  // same id keeps it showable.
  if (unit.adUnitId != adUnitId) unit.ready = false;
  unit.adUnitId = adUnitId;
  unit.loading = true;
  mBusy = true;
  // A second Load during a running one restarts the delay, and both end in a single result.
  unit.loadDue = Now() + loadSeconds;
  ++unit.loads;
}

bool SimulatedAdsSdk::Ready(Kind kind, const std::string& adUnitId) const {
  const Unit& unit = Of(kind);
  return unit.ready && unit.adUnitId == adUnitId;
}

void SimulatedAdsSdk::Show(Kind kind, const std::string& adUnitId) {
  Unit& unit = Of(kind);
  int error = 0;
  if (mShowing || !Ready(kind, adUnitId))
    error = ERROR_NOT_READY;
  else if (displayFails)
    error = ERROR_DISPLAY;
  // A refused show leaves the loaded ad untouched, unlike the display failure below.
  if (error == ERROR_NOT_READY) {
    Post([this, kind, adUnitId] {
      if (auto& h = Of(kind).events.onDisplayFailed) h(adUnitId, ERROR_NOT_READY);
    });
    return;
  }
  unit.ready = false;  // a shown (or failed) ad is used up
  if (error) {
    Post([this, kind, adUnitId] {
      if (auto& h = Of(kind).events.onDisplayFailed) h(adUnitId, ERROR_DISPLAY);
    });
    return;
  }
  mShowing = Showing{kind, adUnitId, Now() + showSeconds[static_cast<int>(kind)]};
  mBusy = true;
  if (onShowingChanged) onShowingChanged();
  Post([this, kind, adUnitId] {
    const AdEvents& e = Of(kind).events;
    if (e.onDisplayed) e.onDisplayed(adUnitId);
    if (e.onRevenuePaid) e.onRevenuePaid(AdInfo{adUnitId, kRevenue[static_cast<int>(kind)]});
  });
}

double SimulatedAdsSdk::SecondsLeft() const { return mShowing ? std::max(0.0, mShowing->endsAt - Now()) : 0; }

void SimulatedAdsSdk::Close() {
  if (mShowing) End(false);
}

void SimulatedAdsSdk::End(bool watchedToTheEnd) {
  // Copied before the reset, because the queued event still needs the kind and id.
  const Showing shown = *mShowing;
  mShowing.reset();
  if (onShowingChanged) onShowingChanged();
  Post([this, shown, watchedToTheEnd] {
    const AdEvents& e = Of(shown.kind).events;
    // The reward is reported before the close, so a hidden handler can already know whether it was
    // earned.
    if (watchedToTheEnd && shown.kind == Kind::Rewarded && e.onRewardReceived)
      e.onRewardReceived(shown.adUnitId);
    if (e.onHidden) e.onHidden(shown.adUnitId);
  });
}

void SimulatedAdsSdk::Update() {
  Step();
  // Worked out after Step, so events that handlers posted meanwhile keep the next frame awake.
  mBusy = mUnits[0].loading || mUnits[1].loading || mShowing || !mQueue.empty();
}

void SimulatedAdsSdk::Step() {
  if (!mUnits[0].loading && !mUnits[1].loading && !mShowing && mQueue.empty()) return;  // a quiet frame
  const double now = Now();
  for (int k = 0; k < 2; ++k) {
    Unit& unit = mUnits[k];
    if (!unit.loading || now < unit.loadDue - 1e-9) continue;
    unit.loading = false;
    unit.ready = unit.ready || fill;  // a failed load leaves a loaded ad in place
    const Kind kind = static_cast<Kind>(k);
    const std::string id = unit.adUnitId;
    // The fill setting is captured now; changing it before delivery does not alter this load's
    // result.
    Post([this, kind, id, filled = fill] {
      const AdEvents& e = Of(kind).events;
      if (filled && e.onLoaded) e.onLoaded(id);
      if (!filled && e.onLoadFailed) e.onLoadFailed(id, ERROR_NO_FILL);
    });
  }
  if (mShowing && now >= mShowing->endsAt - 1e-9) End(true);
  // Events posted by the handlers below wait for the next frame. (A deque allocates even when
  // empty: a frame with no event makes none.)
  if (mQueue.empty()) return;
  std::deque<std::function<void()>> due;
  // Swapped out whole, since a handler may post to mQueue while the loop runs over the due events.
  due.swap(mQueue);
  for (auto& event : due) event();
}
