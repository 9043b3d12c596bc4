#pragma once
// Scene-wide single instance found anew on every access: the first active T in the scene, or a
// new object carrying a new T when there is none.
#include "engine/core/Scene.h"

template <class T>
class BaseUIManager : public engine::Component {
 public:
  static T* Instance() {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return nullptr;
    target = scene->FindObjectOfType<T>();
    if (!target) target = &scene->CreateGameObject(T::OBJECT_NAME).template AddComponent<T>();
    return target;
  }

 protected:
  static inline T* target = nullptr;
};
