#pragma once
// Whether a component class has its own Update / FixedUpdate / contact callbacks, known when it
// is added, so that the scene and the physics bridge call only the components that do something.
#include <type_traits>

namespace engine {
class Component;
class Collider2D;
struct Collision2D;

namespace detail {
template <class Signature>
using ComponentMember = Signature Component::*;

// True unless T's callback is visibly the base's own (calling it would do nothing). A callback
// that cannot be named from here (not public) counts as its own.
#define BRICKFALL_OVERRIDES_TRAIT(Trait, Callback, Signature) \
  template <class T, class = void>                            \
  struct Trait : std::true_type {};                           \
  template <class T>                                          \
  struct Trait<T, std::void_t<decltype(&T::Callback)>>        \
      : std::bool_constant<!std::is_same_v<decltype(&T::Callback), ComponentMember<Signature>>> {};

BRICKFALL_OVERRIDES_TRAIT(OverridesUpdate, Update, void())
BRICKFALL_OVERRIDES_TRAIT(OverridesFixedUpdate, FixedUpdate, void())
BRICKFALL_OVERRIDES_TRAIT(OverridesCollisionStay, OnCollisionStay2D, void(Collision2D&))
BRICKFALL_OVERRIDES_TRAIT(OverridesCollisionEnter, OnCollisionEnter2D, void(Collision2D&))
BRICKFALL_OVERRIDES_TRAIT(OverridesTriggerEnter, OnTriggerEnter2D, void(Collider2D&))
#undef BRICKFALL_OVERRIDES_TRAIT
}  // namespace detail
}  // namespace engine
