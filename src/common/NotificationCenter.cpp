/*
 * Keeps a list of observer components per name and delivers a post synchronously to the live
 * components on each live observer's object. The shorter posts build a Notification and end in the
 * one overload that does the look-up. An observer that died without unregistering is skipped, and
 * its entry is dropped by the next post of that name.
 */
#include "common/NotificationCenter.h"

#include <algorithm>

#include "common/NotificationHandlers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

// The reference tests false once the center is gone, so the next call creates a new one in the
// scene that is current then. Observers of the old center are not carried over.
NotificationCenter* NotificationCenter::DefaultCenter() {
  if (defaultCenter) return defaultCenter.get();
  engine::Scene* scene = engine::Scene::Current();
  if (!scene) {
    engine::Log::Error("NotificationCenter: no scene to hold the default center");
    return nullptr;
  }
  auto& center = scene->CreateGameObject(OBJECT_NAME).AddComponent<NotificationCenter>();
  defaultCenter = &center;
  return &center;
}

void NotificationCenter::AddObserver(engine::Component* observer, const std::string& name) {
  if (name.empty()) {
    engine::Log::Warn("NotificationCenter: observer registered without a notification name");
    return;
  }
  // Tested before the look-up below, because notifications[name] would create an empty list.
  if (!observer) return;
  ObserverList& list = notifications[name];
  // Registering the same component twice keeps one entry. Two components of one object are
  // separate entries, so a post then runs that object's handlers twice.
  if (std::find(list.begin(), list.end(), observer) == list.end()) list.emplace_back(observer);
}

void NotificationCenter::AddObserver(engine::Component* observer, const std::string& name,
                                     engine::Component*) {
  AddObserver(observer, name);
}

void NotificationCenter::RemoveObserver(engine::Component* observer, const std::string& name) {
  auto it = notifications.find(name);
  if (it == notifications.end()) return;
  ObserverList& list = it->second;
  if (auto pos = std::find(list.begin(), list.end(), observer); observer && pos != list.end())
    list.erase(pos);
  // With no empty list left behind, a post of this name takes the "no observers" path again.
  if (list.empty()) notifications.erase(it);
}

void NotificationCenter::PostNotification(engine::Component* aSender, const std::string& aName) {
  PostNotification(Notification(aSender, aName));
}

void NotificationCenter::PostNotification(engine::Component* aSender, const std::string& aName,
                                          std::optional<int> aData) {
  PostNotification(Notification(aSender, aName, aData));
}

void NotificationCenter::PostNotification(Notification aNotification) {
  if (aNotification.name.empty()) {
    engine::Log::Warn("NotificationCenter: notification posted without a name");
    return;
  }
  auto it = notifications.find(aNotification.name);
  if (it == notifications.end()) {
    engine::Log::Debug(engine::Cat("NotificationCenter: no observers for ", aNotification.name));
    return;
  }
  // Handlers may register and unregister while this runs: walk a copy.
  const ObserverList observers = it->second;
  // Because the walk uses a copy, an observer removed by an earlier handler still gets this post,
  // and one added now waits for the next.
  bool sawDead = false;
  for (const auto& observer : observers) {
    if (observer)
      Deliver(*observer, aNotification);
    else
      sawDead = true;
  }
  if (!sawDead) return;
  // Looked up again because a handler may have erased this name or added others, and either can
  // invalidate the iterator.
  it = notifications.find(aNotification.name);
  if (it != notifications.end()) std::erase_if(it->second, [](const auto& ref) { return !ref; });
}

// The notification is passed by reference, so a change one handler makes to it is seen by the
// handlers after it.
void NotificationCenter::Deliver(engine::Component& observer, Notification& notification) {
  const engine::GameObject& object = observer.gameObject();
  // Index loop: a handler may add components to the object.
  for (size_t i = 0; i < object.components().size(); ++i) {
    engine::Component* component = object.components()[i].get();
    if (!component->IsAlive()) continue;
    // The cast is remembered per class: a pointer compare for each component after the first post.
    if (auto* handlers = engine::detail::CastByType<NotificationHandlers>(component))
      handlers->Handle(notification);
  }
}
