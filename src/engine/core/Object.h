#pragma once
// Base of everything the scene owns, and the weak reference that outlives it.
#include <memory>
#include <string>

#include "engine/core/Assert.h"

namespace engine {

class Object {
 public:
  Object() : mLife(std::make_shared<bool>(true)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *mLife = false; }

  bool IsAlive() const { return *mLife; }
  const std::shared_ptr<bool>& lifeToken() const { return mLife; }

 protected:
  // Called when the object is destroyed: references to it test false from here on.
  void MarkDead() { *mLife = false; }

 private:
  std::shared_ptr<bool> mLife;
};

// A weak reference to a scene object. Its truth test is the engine's "null check": false once the
// object has been destroyed (from the moment Destroy is called).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : mPtr(p), mLife(p ? p->lifeToken() : nullptr) {}
  Ref(T& p) : Ref(&p) {}
  template <class U>
  Ref(const Ref<U>& o) : mPtr(o.get()), mLife(o.get() ? o.get()->lifeToken() : nullptr) {}

  explicit operator bool() const { return mLife && *mLife; }
  T* get() const { return *this ? mPtr : nullptr; }
  // Using what a reference points to after its object was destroyed is a fault: test it first.
  T* operator->() const {
    ENGINE_ASSERT(*this, "object used through a reference after it was destroyed");
    return get();
  }
  T& operator*() const {
    ENGINE_ASSERT(*this, "object used through a reference after it was destroyed");
    return *get();
  }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { *this = Ref(); }

 private:
  T* mPtr = nullptr;
  std::shared_ptr<bool> mLife;
};

}  // namespace engine
