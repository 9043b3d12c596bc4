#pragma once
// Whether a component class has its own Update / FixedUpdate, known when it is added, so that the
// scene walks only the components that do something each frame or step.
#include <type_traits>

namespace engine {
class Component;

namespace detail {
// True unless T's callback is visibly the base's own (calling it would do nothing). A callback
// that cannot be named from here (not public) counts as its own.
template <class T, class = void>
struct OverridesUpdate : std::true_type {};
template <class T>
struct OverridesUpdate<T, std::void_t<decltype(&T::Update)>>
    : std::bool_constant<!std::is_same_v<decltype(&T::Update), void (Component::*)()>> {};

template <class T, class = void>
struct OverridesFixedUpdate : std::true_type {};
template <class T>
struct OverridesFixedUpdate<T, std::void_t<decltype(&T::FixedUpdate)>>
    : std::bool_constant<!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>> {};
}  // namespace detail
}  // namespace engine
