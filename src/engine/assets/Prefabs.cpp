/*
 * Maps template paths to factories; Register fills the map, and both Instantiate forms end in the
 * one that looks the factory up and calls it.
 */
#include "engine/assets/Prefabs.h"

#include <functional>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine::Prefabs {
namespace {
// Looked up by path on every instantiation (the board makes a brick on most physics steps).
struct PathHash {
  using is_transparent = void;
  size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
};
using Templates = std::unordered_map<std::string, Factory, PathHash, std::equal_to<>>;

// Created on the first call, so Register also works from static initialisers in other files.
Templates& Registry() {
  static Templates registry;
  return registry;
}
}  // namespace

// A path registered again replaces its earlier factory.
void Register(std::string path, Factory factory) { Registry()[std::move(path)] = std::move(factory); }

bool Has(std::string_view path) { return Registry().find(path) != Registry().end(); }

GameObject* Instantiate(std::string_view path, GameObject* parent) {
  Scene* scene = parent ? &parent->scene() : Scene::Current();
  return scene ? Instantiate(*scene, path, parent) : nullptr;
}

GameObject* Instantiate(Scene& scene, std::string_view path, GameObject* parent) {
  auto it = Registry().find(path);
  if (it == Registry().end()) {
    Log::Error(Cat("no template registered at '", path, "'"));
    return nullptr;
  }
  // Lives until after the factory returns, which holds back Awake while the objects are
  // incomplete.
  AwakeBatch batch(scene);
  return &it->second(scene, parent);
}

}  // namespace engine::Prefabs
