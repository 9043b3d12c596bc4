// Game feel over many drops on the real game scene with its pots. One ball is dropped every 0.9 s
// of game time at a random column (the autoplay bot's pace), with the board refilling and the pot
// skills firing as in play. Each ball is followed from its release until a pot or the floor takes
// it; one still on the board after 20 s counts as stuck and is taken off.
//
// Counters: drops, median_drop_s, share_2_6s (drops lasting 2 to 6 s), median_contacts (collisions
// begun per ball), brick_hits_per_ball, stuck_per_10k, pot_share (balls caught by a pot rather
// than the floor), and p90_drop_s, p99_drop_s. DROPS_SHOW_STUCK=1 prints where stuck balls sat. The
// multi-ball run drops 20 balls at once (the bell prize) and reports brick_hits_per_ball for them. Each run
// is deterministic for its seed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "GameRun.h"
#include "board/BallController.h"
#include "board/GameCanvasController.h"
#include "board/MoneyController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"
#include "pots/SkillManager.h"

namespace {
constexpr float kDropInterval = 0.9f;
constexpr float kStuckAfter = 20;

struct Drop {
  float seconds = 0;
  int contacts = 0;
  int brickHits = 0;  // hits that paid (a brick pays at most once per 0.2 s)
  bool stuck = false;
  bool caught = false;  // by a pot (the floor's trigger lies below every pot)
};

// Rides on a ball and reports it when the ball goes.
struct DropProbe : engine::Component {
  std::vector<Drop>* out = nullptr;
  Drop drop;
  double bornAt = 0;
  float lastY = 0;

  void Start() override { bornAt = engine::Time::time; }
  void FixedUpdate() override { lastY = transform().localPosition().y; }
  void OnCollisionEnter2D(engine::Collision2D&) override { ++drop.contacts; }
  void OnDestroy() override {
    drop.seconds = static_cast<float>(engine::Time::time - bornAt);
    drop.caught = lastY > -950;
    if (out) out->push_back(drop);
  }
};

// Rides on a brick after its MoneyController and credits the ball whose contact made it pay.
struct BrickProbe : engine::Component {
  MoneyController* money = nullptr;
  long long paidAt = -1;

  void Awake() override { money = GetComponent<MoneyController>(); }
  void OnCollisionEnter2D(engine::Collision2D& c) override { Credit(c); }
  void OnCollisionStay2D(engine::Collision2D& c) override { Credit(c); }
  void Credit(engine::Collision2D& c) {
    const bool paidNow = money->isInvincible && money->invincibleTimer == money->timeInvincible;
    if (!paidNow || paidAt == engine::Time::fixedStepCount) return;
    paidAt = engine::Time::fixedStepCount;
    if (auto* ball = c.gameObject().GetComponent<DropProbe>()) ++ball->drop.brickHits;
  }
};

// The game scene (no balls kept in flight: the benchmark drops them) with every ball followed.
struct DropRun : bench::GameRun {
  std::vector<Drop> drops;
  std::vector<engine::Ref<DropProbe>> live;

  explicit DropRun(uint32_t seed) : GameRun(0, "brickfall-bench-drops", seed) {}
  // The balls still on the board go with the scene, after this run's lists: they report nowhere.
  ~DropRun() {
    for (const auto& probe : live)
      if (probe) probe->out = nullptr;
  }

  // Puts a probe on every ball and brick that has none yet.
  void FollowNewBalls() {
    for (engine::GameObject* item : board->GetItemParentTransform()->gameObject().children())
      if (item->GetComponent<MoneyController>() && !item->GetComponent<BrickProbe>())
        item->AddComponent<BrickProbe>();
    for (engine::GameObject* child : board->gameObject().children()) {
      if (!child->GetComponent<BallController>() || child->GetComponent<DropProbe>()) continue;
      auto& probe = child->AddComponent<DropProbe>();
      probe.out = &drops;
      live.emplace_back(&probe);
    }
  }
  void Frame() {
    GameRun::Frame();
    std::erase_if(live, [](const engine::Ref<DropProbe>& p) { return !p; });
    for (const auto& probe : live)
      if (engine::Time::time - probe->bornAt > kStuckAfter && !probe->gameObject().destroyed()) {
        probe->drop.stuck = true;
        if (std::getenv("DROPS_SHOW_STUCK")) {
          const engine::Vec3 at = probe->transform().localPosition();
          std::fprintf(stderr, "stuck at %.1f %.1f\n", static_cast<double>(at.x), static_cast<double>(at.y));
        }
        engine::Destroy(probe->gameObject());
      }
  }
};

// The value at `share` of the way up the sorted list (0.5: the median).
template <class T, class F>
double Quantile(const std::vector<T>& list, double share, F value) {
  std::vector<double> v;
  for (const T& x : list) v.push_back(value(x));
  if (v.empty()) return 0;
  const auto at = v.begin() + static_cast<long>(share * static_cast<double>(v.size() - 1));
  std::nth_element(v.begin(), at, v.end());
  return *at;
}

void Report(benchmark::State& state, const std::vector<Drop>& drops) {
  const double n = static_cast<double>(drops.size());
  double within = 0, stuck = 0, hits = 0, caught = 0;
  for (const Drop& d : drops) {
    within += d.seconds >= 2 && d.seconds <= 6;
    stuck += d.stuck;
    hits += d.brickHits;
    caught += d.caught;
  }
  state.counters["drops"] = n;
  const auto seconds = [](const Drop& d) { return d.seconds; };
  state.counters["median_drop_s"] = Quantile(drops, 0.5, seconds);
  state.counters["p90_drop_s"] = Quantile(drops, 0.9, seconds);
  state.counters["p99_drop_s"] = Quantile(drops, 0.99, seconds);
  state.counters["share_2_6s"] = within / n;
  state.counters["median_contacts"] = Quantile(drops, 0.5, [](const Drop& d) { return d.contacts; });
  state.counters["brick_hits_per_ball"] = hits / n;
  state.counters["stuck_per_10k"] = stuck / n * 10000;
  state.counters["pot_share"] = caught / n;
}

// Drops as a player makes them; with `bouncy`, every ball is a bouncy ball (the AD skill's).
void Drops(benchmark::State& state, bool bouncy) {
  const int target = static_cast<int>(state.range(0));
  std::vector<Drop> all;
  for (auto _ : state) {
    DropRun run(static_cast<uint32_t>(state.range(1)));
    if (bouncy) SkillManager::Instance()->mBouncinessBallCount = 1 << 30;
    float untilDrop = 0;
    while (static_cast<int>(run.drops.size()) < target) {
      untilDrop -= bench::kFrame;
      if (untilDrop <= 0) {
        run.board->CreateBall({engine::Random::Range(-470.f, 470.f), 0});
        run.FollowNewBalls();
        untilDrop += kDropInterval;
      }
      run.Frame();
      run.FollowNewBalls();
    }
    all = run.drops;
  }
  Report(state, all);
}
void BM_Drops(benchmark::State& state) { Drops(state, false); }
void BM_BouncyDrops(benchmark::State& state) { Drops(state, true); }
// Drops and seed; the longer run looks for rare stuck balls.
BENCHMARK(BM_BouncyDrops)->Args({10000, 13})->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_Drops)->Args({10000, 11})->Args({40000, 12})->Unit(benchmark::kSecond)->Iterations(1);

void BM_MultiBallPrize(benchmark::State& state) {
  constexpr int kBalls = 20;
  const int prizes = static_cast<int>(state.range(0));
  std::vector<Drop> all;
  for (auto _ : state) {
    DropRun run(23);
    for (int prize = 0; prize < prizes; ++prize) {
      const size_t before = run.drops.size();
      run.board->StartMultiBall(kBalls);
      run.FollowNewBalls();
      while (run.drops.size() < before + kBalls) {
        run.Frame();
        run.FollowNewBalls();
      }
    }
    all = run.drops;
  }
  Report(state, all);
}
BENCHMARK(BM_MultiBallPrize)->Arg(100)->Unit(benchmark::kSecond)->Iterations(1);
}  // namespace
