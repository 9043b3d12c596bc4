#pragma once
// Object templates: factory functions registered under a template path ("Prefabs/Ball").
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Scene;

namespace Prefabs {

// Builds the template's objects under parent (or at the top when null) and returns the root.
using Factory = std::function<GameObject&(Scene&, GameObject* parent)>;

void Register(std::string path, Factory factory);
bool Has(std::string_view path);
// Awake of the new objects runs after the factory has finished. Null when the path is unknown.
GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
GameObject* Instantiate(Scene& scene, std::string_view path, GameObject* parent = nullptr);

}  // namespace Prefabs
}  // namespace engine
