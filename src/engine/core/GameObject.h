#pragma once
// A named node of the scene tree that owns its components.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/CallbackTraits.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;

namespace detail {
// dynamic_cast<T*>, remembered per dynamic type: whether a class converts to T and at what offset
// depends only on the class, so each one is asked once per thread (for the first 32 classes asked;
// later ones are cast again when they have lost their place among the recent answers). The last
// answer for a class also sits in a small table placed by the class, where most look-ups end.
// Trivially destructible, so it still works while a thread ends.
template <class T, class Base>
T* CastByType(Base* object) {
  struct Known {
    const std::type_info* type;
    std::ptrdiff_t offset;  // kNone when the class is not a T
  };
  static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
  static constexpr std::size_t kKept = 32;
  static constexpr int kRecentBits = 4;
  thread_local Known known[kKept];
  thread_local std::size_t count = 0;
  thread_local Known recent[std::size_t{1} << kRecentBits];
  const std::type_info* type = &typeid(*object);
  Known& answer =
      recent[(reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> (64 - kRecentBits)];
  if (answer.type != type) {
    std::size_t i = 0;
    while (i < count && known[i].type != type) ++i;
    if (i < count) {
      answer = known[i];
    } else {
      T* cast = dynamic_cast<T*>(object);
      answer = {type, cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(object) : kNone};
      if (count < kKept) known[count++] = answer;
    }
  }
  return answer.offset == kNone ? nullptr
                                : reinterpret_cast<T*>(reinterpret_cast<char*>(object) + answer.offset);
}
}  // namespace detail

class GameObject : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  Scene& scene() const { return mScene; }
  const std::string& name() const { return mName; }
  void SetName(std::string name) { mName = std::move(name); }
  const std::string& tag() const { return mTag; }
  void SetTag(std::string tag) { mTag = std::move(tag); }
  int layer() const { return mLayer; }
  void SetLayer(int layer) {
    mLayer = layer;
    mTransform.NotifyFollower();
  }

  Transform& transform() { return mTransform; }
  const Transform& transform() const { return mTransform; }

  bool activeSelf() const { return mActiveSelf; }
  bool activeInHierarchy() const { return mActiveInHierarchy; }
  void SetActive(bool active);

  GameObject* parent() const { return mParent; }
  const std::vector<GameObject*>& children() const { return mChildren; }
  // Keeps the local transform (world position changes with the new parent).
  void SetParent(GameObject* parent);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

  // Direct child by name, or a path of names separated by '/'.
  GameObject* Find(std::string_view path) const;
  // Depth-first search of the whole subtree below this object (not the object itself).
  GameObject* FindDeep(std::string_view name) const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This object first, then children depth-first; only active objects unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  const auto& components() const { return mComponents; }
  bool destroyed() const { return mDestroyed; }

 private:
  friend class Scene;
  void AttachComponent(std::unique_ptr<Component> c);
  void UpdateActiveInHierarchy(bool parentActive);
  // Children keep rising order stamps, so that one is found by a binary search.
  std::vector<GameObject*>::iterator FindInSiblings() const;
  static uint64_t NextSiblingOrder();
  void ForEachInSubtree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

  Scene& mScene;
  std::string mName;
  std::string mTag = "Untagged";
  int mLayer = 0;
  Transform mTransform;
  bool mActiveSelf = true;
  bool mActiveInHierarchy = true;
  bool mDestroyed = false;
  bool mHasDestroyedComponent = false;          // a component of it was destroyed on its own
  size_t mSlot = 0;                             // in the scene's object list
  uint64_t mSiblingOrder = NextSiblingOrder();  // rises along the parent's children
  GameObject* mParent = nullptr;
  std::vector<GameObject*> mChildren;
  std::vector<std::unique_ptr<Component>, KeptAllocator<std::unique_ptr<Component>>> mComponents;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *owned;
  owned->mHasUpdate = detail::OverridesUpdate<T>::value;
  owned->mHasFixedUpdate = detail::OverridesFixedUpdate<T>::value;
  owned->mHasOnEnable = detail::OverridesOnEnable<T>::value;
  owned->mHasOnDisable = detail::OverridesOnDisable<T>::value;
  owned->mHasCollisionStay = detail::OverridesCollisionStay<T>::value;
  owned->mHasCollisionEnter = detail::OverridesCollisionEnter<T>::value;
  owned->mHasTriggerEnter = detail::OverridesTriggerEnter<T>::value;
  AttachComponent(std::move(owned));
  return ref;
}

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : mComponents)
    if (auto* t = detail::CastByType<T>(c.get()); t && t->IsAlive()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : mComponents)
    if (auto* t = detail::CastByType<T>(c.get()); t && t->IsAlive()) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  ForEachInSubtree(includeInactive, [&](const GameObject& g) {
    found = g.GetComponent<T>();
    return found == nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  ForEachInSubtree(includeInactive, [&](const GameObject& g) {
    for (T* t : g.GetComponents<T>()) out.push_back(t);
    return true;
  });
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* g = this; g; g = g->mParent)
    if (T* t = g->GetComponent<T>()) return t;
  return nullptr;
}

}  // namespace engine
