#pragma once
// The component T of the first object named `name` in root's subtree; null when root, the object
// or the component is missing.
#include <string_view>

#include "engine/core/GameObject.h"

template <class T>
T* ChildComponent(const engine::GameObject* root, std::string_view name) {
  engine::GameObject* child = root ? root->FindDeep(name) : nullptr;
  return child ? child->GetComponent<T>() : nullptr;
}
