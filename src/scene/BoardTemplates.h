#pragma once
// The board's object templates (bricks, obstacle, balls, amount tips, ripple, floating word,
// appear and bomb effects), registered with engine::Prefabs under the board's template paths.
#include <memory>

namespace engine {
class PhysicsMaterial2D;
}

namespace scene {

struct BoardTuning {
  // Balls are on their own layer; they collide with each other like any bodies.
  static constexpr int BALL_LAYER = 1;
  static constexpr float BRICK_HP_MAX = 3;
  static constexpr float BALL_RADIUS = 22;
  static constexpr float BALL_MASS = 1;
  // Tuned over 10,000 drops (bench_drops): a drop takes about 5 s with a dozen contacts, and two
  // balls that lean on each other over a stud slide off instead of staying there. Falling from the
  // release height to the pots, a ball moves at most about 40 units a step, less than its
  // diameter (the board steps without time-of-impact solving).
  static constexpr float GRAVITY_SCALE = 1.5f;
  static constexpr float NORMAL_BOUNCINESS = 0.15f;
  // Bouncy balls bounce on for about 8 s and a tenth more hits; bouncier ones (0.8) stayed over
  // 20 s one time in a hundred.
  static constexpr float BOUNCY_BOUNCINESS = 0.6f;
  static constexpr float BALL_FRICTION = 0.02f;
  static constexpr float OBSTACLE_RADIUS = 28;
  static constexpr float BRICK_BODY_WIDTH = 112;
  static constexpr float BRICK_BODY_HEIGHT = 60;
};

// Drawing orders of the board's sprite effects: just above the board canvas (20).
constexpr int kEffectOrder = 21;
constexpr int kWordOrder = 24;

void RegisterBoardTemplates();

// The materials shared by every ball of each template.
const std::shared_ptr<engine::PhysicsMaterial2D>& NormalBallMaterial();
const std::shared_ptr<engine::PhysicsMaterial2D>& BouncyBallMaterial();

}  // namespace scene
