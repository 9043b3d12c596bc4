#pragma once
// The one form of a scene-wide manager instance. The manager sets it in Awake and clears it in
// OnDestroy; Instance() is then a plain read, never a search of the scene. While no live manager
// is set, Instance() is null and says so once in the log; callers that can run without the
// manager check for null and do nothing.
//
//   class PlayerManager : public engine::Component, public SceneSingleton<PlayerManager> {
//     void Awake() override { SetInstance(); ... }
//     void OnDestroy() override { ClearInstance(); ... }
//   };
//
// T need not be a component: a lower layer can declare an interface (EarningBuffs) that a higher
// layer's manager fills in with Set(*this, *this), which is how a lower layer reaches a higher one.
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace scene_singleton_detail {
void LogMissing(const std::type_info& type);
}

template <class T>
class SceneSingleton {
 public:
  static T* Instance() {
    if (sOwner) return sInstance;
    if (!sMissingLogged) {
      sMissingLogged = true;
      scene_singleton_detail::LogMissing(typeid(T));
    }
    return nullptr;
  }
  // Whether a live instance is set, without the log line.
  static bool Exists() { return static_cast<bool>(sOwner); }

  // `instance` lives as long as the component `owner` (usually the same object).
  static void Set(engine::Component& owner, T& instance) {
    sOwner = &owner;
    sInstance = &instance;
    sMissingLogged = false;
  }
  // Clears the instance when `owner` set it; a stale owner's call leaves a newer one in place.
  static void Clear(const engine::Component& owner) {
    if (sOwner.get() != &owner && sOwner) return;
    sOwner.reset();
    sInstance = nullptr;
  }

 protected:
  void SetInstance() { Set(static_cast<T&>(*this), static_cast<T&>(*this)); }
  void ClearInstance() { Clear(static_cast<const T&>(*this)); }

 private:
  static inline engine::Ref<engine::Component> sOwner;
  static inline T* sInstance = nullptr;
  static inline bool sMissingLogged = false;
};
