#pragma once
// Small pools of the board's short effects (amount tips, ripples, floating words). An effect that
// ends goes back to its pool inactive, and the next effect of its kind takes it again, so that
// once the pools are warm a brick hit instantiates nothing. Each kind keeps at most kMaxIdle.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class EffectPool {
 public:
  static constexpr size_t kMaxIdle = 64;

  explicit EffectPool(engine::Component& owner) : mOwner(owner) {}

  // An effect of the prefab `path` under `parent`, active, named, scaled and placed; a reused one
  // when one is idle. Null when the prefab cannot be made.
  engine::GameObject* Take(engine::Scene& scene, const char* path, engine::GameObject* parent,
                           const char* name, engine::Vec2 pos, float scale);
  // Ends an effect: back to its pool when it came from a live one with room, destroyed otherwise.
  static void Release(engine::GameObject& effect);

 private:
  struct Kind {
    std::string path;
    const char* pathAddress;  // where the first caller's text was
    std::vector<engine::Ref<engine::GameObject>> idle;
  };
  size_t KindOf(const char* path);

  engine::Ref<engine::Component> mOwner;
  std::vector<Kind> mKinds;
};

// Marks an effect as its pool's; it knows where to go back.
class PooledEffect : public engine::Component {
 public:
  engine::Ref<engine::Component> poolOwner;  // the pool is alive while its owner is
  EffectPool* pool = nullptr;
  size_t kind = 0;  // in the pool's list
};
