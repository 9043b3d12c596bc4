#pragma once
// A scene-wide single instance in the SceneSingleton form: set in Awake, cleared in OnDestroy.
// While none is set, Instance() creates a new object carrying a new T (which then sets itself).
#include "common/SceneSingleton.h"
#include "engine/core/Scene.h"

template <class T>
class BaseUIManager : public engine::Component, public SceneSingleton<T> {
 public:
  static T* Instance() {
    if (SceneSingleton<T>::Exists()) return SceneSingleton<T>::Instance();
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return SceneSingleton<T>::Instance();
    T& created = scene->CreateGameObject(T::OBJECT_NAME).template AddComponent<T>();
    SceneSingleton<T>::Set(created, created);
    return &created;
  }

  void Awake() override { this->SetInstance(); }
  void OnDestroy() override { this->ClearInstance(); }
};
