#include "board/EffectPool.h"

#include <cstring>

#include "engine/assets/Prefabs.h"
#include "engine/core/Scene.h"

size_t EffectPool::KindOf(const char* path) {
  // Callers pass the same few constants: their address finds the kind with one comparison of text.
  for (size_t i = 0; i < mKinds.size(); ++i)
    if (mKinds[i].pathAddress == path && std::strcmp(mKinds[i].path.c_str(), path) == 0) return i;
  for (size_t i = 0; i < mKinds.size(); ++i)
    if (mKinds[i].path == path) return i;
  mKinds.push_back({path, path, {}});
  mKinds.back().idle.reserve(kMaxIdle);
  return mKinds.size() - 1;
}

engine::GameObject* EffectPool::Take(engine::Scene& scene, const char* path, engine::GameObject* parent,
                                     const char* name, engine::Vec2 pos, float scale) {
  const size_t kindIndex = KindOf(path);
  Kind& kind = mKinds[kindIndex];
  engine::GameObject* effect = nullptr;
  while (!effect && !kind.idle.empty()) {
    effect = kind.idle.back().get();  // null when it was destroyed while idle
    kind.idle.pop_back();
  }
  if (effect) {
    if (effect->parent() != parent) effect->SetParent(parent);
    effect->SetAsLastSibling();  // drawn over the effects already showing, as a new one would be
  } else {
    effect = engine::Prefabs::Instantiate(scene, path, parent);
    if (!effect) return nullptr;
    auto& mark = effect->AddComponent<PooledEffect>();
    mark.poolOwner = mOwner;
    mark.pool = this;
    mark.kind = kindIndex;
    effect->SetName(name);
  }
  effect->transform().SetLocalScale({scale, scale, scale});
  effect->transform().SetLocalPosition(engine::Vec3(pos));
  effect->SetActive(true);
  return effect;
}

void EffectPool::Release(engine::GameObject& effect) {
  if (!effect.activeSelf()) return;  // already back
  // The mark was added after the prefab's own components: looked for from the back.
  PooledEffect* mark = nullptr;
  const auto& components = effect.components();
  for (auto it = components.rbegin(); it != components.rend() && !mark; ++it)
    if (auto* m = engine::detail::CastByType<PooledEffect>(it->get()); m && m->IsAlive()) mark = m;
  if (mark && mark->poolOwner && !effect.destroyed()) {
    Kind& kind = mark->pool->mKinds[mark->kind];
    if (kind.idle.size() < kMaxIdle) {
      effect.SetActive(false);
      kind.idle.emplace_back(effect);
      return;
    }
  }
  engine::Destroy(effect);
}
