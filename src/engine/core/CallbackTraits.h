#pragma once
// Whether a class has its own callbacks, known when it is added, so that the scene and the
// physics bridge call only the components and systems that do something.
#include <type_traits>

namespace engine::detail {
template <class Base, class Signature>
using MemberOf = Signature Base::*;
}  // namespace engine::detail

// Trait<T> is true unless T's Member is visibly Base's own (calling it would do nothing). A member
// that cannot be named from here (not public) counts as its own. The signature comes last: it may
// hold commas.
#define BRICKFALL_OWN_MEMBER_TRAIT(Trait, Base, Member, ...) \
  template <class T, class = void>                           \
  struct Trait : std::true_type {};                          \
  template <class T>                                         \
  struct Trait<T, std::void_t<decltype(&T::Member)>>         \
      : std::bool_constant<                                  \
            !std::is_same_v<decltype(&T::Member), ::engine::detail::MemberOf<Base, __VA_ARGS__>>> {};

namespace engine {
class Component;
class Collider2D;
struct Collision2D;

namespace detail {
BRICKFALL_OWN_MEMBER_TRAIT(OverridesUpdate, Component, Update, void())
BRICKFALL_OWN_MEMBER_TRAIT(OverridesFixedUpdate, Component, FixedUpdate, void())
BRICKFALL_OWN_MEMBER_TRAIT(OverridesOnEnable, Component, OnEnable, void())
BRICKFALL_OWN_MEMBER_TRAIT(OverridesOnDisable, Component, OnDisable, void())
BRICKFALL_OWN_MEMBER_TRAIT(OverridesCollisionStay, Component, OnCollisionStay2D, void(Collision2D&))
BRICKFALL_OWN_MEMBER_TRAIT(OverridesCollisionEnter, Component, OnCollisionEnter2D, void(Collision2D&))
BRICKFALL_OWN_MEMBER_TRAIT(OverridesTriggerEnter, Component, OnTriggerEnter2D, void(Collider2D&))
}  // namespace detail
}  // namespace engine
