#pragma once
// Base of everything the scene owns, and the weak reference that outlives it.
#include <cstddef>
#include <cstdint>
#include <new>

#include "engine/core/Assert.h"

namespace engine {

// Where references look to see whether their object still lives. A cell outlives its object and
// later serves another one: its generation (even) moves on when its object dies, and a reference
// keeps the generation it was made with, so it tests false from then on, whoever holds the cell.
struct LifeCell {
  uint64_t generation = 0;
  LifeCell* nextFree = nullptr;
};

namespace detail {
// From a per-thread list of cells that are never freed (references may outlive every object).
LifeCell* TakeLifeCell();
void GiveBackLifeCell(LifeCell* cell);
// The cell of tokens of no object: its generation stays 0, theirs is 1 (odd, never a cell's).
inline constexpr LifeCell kNoLife{};
}  // namespace detail

// Whether one object still lives; two tokens are equal when they are of the same object.
class LifeToken {
 public:
  LifeToken() = default;
  LifeToken(const LifeCell* cell, uint64_t generation) : mCell(cell), mGeneration(generation) {}

  bool empty() const { return mCell == &detail::kNoLife; }
  bool alive() const { return mCell->generation == mGeneration; }
  bool operator==(const LifeToken&) const = default;

 private:
  const LifeCell* mCell = &detail::kNoLife;
  uint64_t mGeneration = 1;
};

class Object {
 public:
  Object() : mCell(detail::TakeLifeCell()), mGeneration(mCell->generation) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() {
    MarkDead();
    detail::GiveBackLifeCell(mCell);
  }

  // Read from the object itself (its cell is for references, which may outlive it).
  bool IsAlive() const { return !(mGeneration & kDead); }
  LifeToken lifeToken() const { return {mCell, mGeneration & ~kDead}; }

  // Objects come and go all the time (bricks, effects): the memory of one is kept, per thread and
  // size, for the next object of that size.
  static void* operator new(std::size_t size);
  static void operator delete(void* memory, std::size_t size) noexcept;
  static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* memory, std::size_t, std::align_val_t align) noexcept {
    ::operator delete(memory, align);
  }

 protected:
  // Called when the object is destroyed: references to it test false from here on.
  void MarkDead() {
    if (!IsAlive()) return;
    mGeneration |= kDead;
    mCell->generation += 2;
  }

 private:
  static constexpr uint64_t kDead = 1;  // in mGeneration: the cell's is even
  LifeCell* mCell;
  uint64_t mGeneration;
};

// A weak reference to a scene object. Its truth test is the engine's "null check": false once the
// object has been destroyed (from the moment Destroy is called).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : mPtr(p), mLife(p ? p->lifeToken() : LifeToken{}) {}
  Ref(T& p) : Ref(&p) {}
  template <class U>
  Ref(const Ref<U>& o) : Ref(o.get()) {}

  explicit operator bool() const { return mLife.alive(); }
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
  LifeToken mLife;
};

// For the lists a scene object keeps (its components): their memory is kept as the objects' is.
template <class T>
struct KeptAllocator {
  using value_type = T;
  KeptAllocator() = default;
  template <class U>
  KeptAllocator(const KeptAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(Object::operator new(n * sizeof(T))); }
  void deallocate(T* block, std::size_t n) noexcept { Object::operator delete(block, n * sizeof(T)); }
  friend bool operator==(const KeptAllocator&, const KeptAllocator&) { return true; }
};

}  // namespace engine
