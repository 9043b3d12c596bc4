/*
 * Brings out a button at intervals, moves it along a sampled curve and opens the wheel panel when
 * it is tapped. Start hooks up the tap and two notifications and loads the samples into the line
 * renderer, which then serves as the list of positions that Update reads by index. While the
 * button is hidden, Update asks IsShowSurfaceSpin whether to start a trip; while it is out, Update
 * steers it towards moveEndedPositon. HideSurfaceSpin ends a trip and starts the cool-down.
 */
#include "slots/SurfaceSpinController.h"

#include "common/NotificationCenter.h"
#include "common/RandomTool.h"
#include "common/UIPanelName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "player/PlayerManager.h"
#include "slots/SpinPath.h"
#include "slots/SpinReward.h"
#include "ui/CanvasManager.h"
#include "ui/UIManager.h"

namespace {
float GameTime() { return static_cast<float>(engine::Time::time); }

bool InFirstSpinArm() {
  PlayerManager* player = PlayerManager::Instance();
  return player && player->ABTest.spinAB == ABTestConf::ARM_NAMES[0];
}

float SqrDistance(engine::Vec3 a, engine::Vec3 b) {
  const engine::Vec3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z;
}
}  // namespace

void SurfaceSpinController::Start() {
  // A wheel prize drawn in a run that stopped before it was taken.
  SpinReward::PayStored();
  if (InFirstSpinArm()) gameObject().SetActive(false);
  ani = spin ? spin->GetComponent<engine::Animator>() : nullptr;
  if (!lineRenderer) lineRenderer = gameObject().GetComponent<engine::LineRenderer>();
  login_time = GameTime();
  Targetlenght = static_cast<int>(Target.size());
  if (spin) {
    spin->SetActive(false);
    if (auto* button = spin->GetComponent<engine::Button>())
      button->onClick.AddListener([this] { SpinClicked(); });
  }
  ResetPosition();
  AddHandler(HIDE_SURFACE_SPIN, [this] { HideSurfaceSpin(); });
  AddHandler(DEBUG_SHOW_SUR_SPIN, [this] { DebugShowSurSpin(); });
  if (auto* center = NotificationCenter::DefaultCenter()) {
    center->AddObserver(this, HIDE_SURFACE_SPIN);
    center->AddObserver(this, DEBUG_SHOW_SUR_SPIN);
  }
  DrawPathHelper();
}

void SurfaceSpinController::OnDestroy() {
  if (auto* center = NotificationCenter::DefaultCenter()) {
    center->RemoveObserver(this, HIDE_SURFACE_SPIN);
    center->RemoveObserver(this, DEBUG_SHOW_SUR_SPIN);
  }
}

// Asking has side effects: a yes from the timer restarts the timer, and a ball count gets its roll
// used up. Call it only when a yes will really show the button, as Update does by testing
// isShowSpin first.
bool SurfaceSpinController::IsShowSurfaceSpin() {
  PlayerManager* player = PlayerManager::Instance();
  if (!player || InFirstSpinArm() || isShowSpin || player->GetPlayerSpinTodayTimes() > MAX_SPINS_A_DAY)
    return false;
  const float now = GameTime();
  if (now - spin_cd <= COOL_DOWN_SECONDS) return false;
  // login_time is the start of the current wait, not just of the session, because it moves forward
  // each time this branch fires.
  if (now - login_time > TIMER_SECONDS) {
    login_time = now;
    return true;
  }
  const int n = player->loginBallConsumption;
  // The counts that roll are 40, 45, 50 and so on: 40 - 35 = 5 leaves no remainder, while 36 - 35
  // = 1 does.
  if (n < FIRST_ROLL_BALLS || (n - (FIRST_ROLL_BALLS - 1)) % ROLL_EVERY_BALLS != 0) return false;
  // The question comes again on every frame while the count stands still, so flag marks this count
  // as rolled. Without it the chance would be retried until it came up.
  if (n != ball_number) {
    flag = false;
    ball_number = n;
  }
  if (flag) return false;
  flag = true;
  return RandomTool::Get(1, 100) <= ROLL_CHANCE;
}

bool SurfaceSpinController::IsShowUICanvas() {
  CanvasManager* canvases = CanvasManager::Exists() ? CanvasManager::Instance() : nullptr;
  engine::GameObject* ui = canvases ? canvases->GetCanvas(CanvasManager::UI_CANVAS) : nullptr;
  return ui && ui->activeSelf();
}

// Reached from the end of the path and from the notification. The cool-down restarts even if the
// button was already hidden.
void SurfaceSpinController::HideSurfaceSpin() {
  isShowSpin = false;
  spin_cd = GameTime();
  if (spin) spin->SetActive(false);
  ResetPosition();
}

void SurfaceSpinController::DebugShowSurSpin() {
  if (PlayerManager* player = PlayerManager::Instance()) player->SetPlayerSpinTodayTimes(0);
  // Both waits then look finished: the differences are now + 300 and now + 180, which pass the
  // strict tests as soon as game time is above 0.
  login_time = -TIMER_SECONDS;
  spin_cd = -COOL_DOWN_SECONDS;
}

void SurfaceSpinController::ResetPosition() {
  const std::vector<engine::Vec3> points = PathPoints();
  if (!spin || points.empty()) return;
  spin->transform().SetPosition(points.front());
  // The path points are world positions but the movement is local, so the goal is read back from
  // the placed button. Goal and position then agree, and the next trip takes its first sample at
  // once.
  moveEndedPositon = spin->transform().localPosition();
}

void SurfaceSpinController::SpinClicked() {
  if (UIManager* ui = UIManager::Instance()) ui->ShowUI(UIPanelName::UI_PANEL_SPIN);
}

std::vector<engine::Vec3> SurfaceSpinController::PathPoints() const {
  std::vector<engine::Vec3> points;
  for (const auto& target : Target)
    if (target) points.push_back(target->transform().position());
  return points;
}

void SurfaceSpinController::DrawPathHelper() {
  if (!lineRenderer) {
    engine::Log::Warn("surface spin: no line renderer, the button stays away");
    return;
  }
  const std::vector<engine::Vec3> points = PathPoints();
  const std::vector<engine::Vec3> line = SpinPath::LinePositions(SpinPath::PathControlPointGenerator(points),
                                                                 static_cast<int>(points.size()), SmoothSens);
  lineRenderer->startWidth = lineRenderer->endWidth = LINE_WIDTH;
  lineRenderer->material = LINE_MATERIAL;
  // The line itself is not meant to be seen; only its stored positions are used.
  lineRenderer->startColor = lineRenderer->endColor = engine::Color::Clear();
  lineRenderer->SetPositions(line);
  if (line.empty())
    engine::Log::Warn(engine::Cat("surface spin: a path of ", points.size(), " points and ", SmoothSens,
                                  " samples a point has no line, the button stays away"));
}

void SurfaceSpinController::MoveSpinTowards(engine::Vec3 target) {
  const engine::Vec3 local = spin->transform().localPosition();
  // The step is scaled by frame time: at speed 140, a frame of 0.02 s moves at most 2.8 units.
  // MoveTowards stops at the target instead of passing it.
  const engine::Vec2 next = engine::MoveTowards(local.xy(), target.xy(), speed * engine::Time::deltaTime);
  spin->transform().SetLocalPosition({next.x, next.y, 0});
}

void SurfaceSpinController::Update() {
  // Without a line to follow the button never comes out.
  if (!spin || !lineRenderer || lineRenderer->positionCount() == 0) return;
  if (!isShowSpin && IsShowSurfaceSpin()) {
    index = 0;
    isShowSpin = true;
    spin->SetActive(true);
  }
  // Tested after the decision to show, so a button may come out while the canvas is active and
  // wait there. Neither index nor position changes during the hold, so the trip resumes where it
  // stopped.
  if (IsShowUICanvas() || !isShowSpin) {
    if (ani) ani->speed = 0;
    return;
  }
  // index moves on when a sample becomes the goal, not when it is reached, so the trip ends on the
  // next moving frame after the last sample was taken.
  if (index >= lineRenderer->positionCount()) {
    HideSurfaceSpin();
    return;
  }
  if (ani) ani->speed = 1;
  const engine::Vec3 p = transform().InverseTransformPoint(lineRenderer->GetPosition(index));
  // The limit is a squared distance, so it stands for about 0.00001 units.
  if (SqrDistance(spin->transform().localPosition(), moveEndedPositon) >= 1e-10f) {
    MoveSpinTowards(moveEndedPositon);
  } else {
    moveEndedPositon = p;
    MoveSpinTowards(p);
    ++index;
  }
}
