#pragma once
// Components announce events by name. An observer registers for a name; a post of that name calls,
// on every component of each live observer's object, the handler declared under that name
// (NotificationHandlers). Objects without one are passed over.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/Notification.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class NotificationCenter : public engine::Component {
 public:
  static constexpr const char* OBJECT_NAME = "NotificationCenter";
  using ObserverList = std::vector<engine::Ref<engine::Component>>;

  // The default center of the current scene, created on first use (nullptr without a scene).
  static NotificationCenter* DefaultCenter();

  void AddObserver(engine::Component* observer, const std::string& name);
  // The sender is accepted and ignored.
  void AddObserver(engine::Component* observer, const std::string& name, engine::Component* sender);
  void RemoveObserver(engine::Component* observer, const std::string& name);

  void PostNotification(Notification aNotification);
  void PostNotification(engine::Component* aSender, const std::string& aName);
  void PostNotification(engine::Component* aSender, const std::string& aName, std::optional<int> aData);

  // Name -> observers in registration order.
  const std::unordered_map<std::string, ObserverList>& notifyList() const { return notifications; }

 private:
  static void Deliver(engine::Component& observer, Notification& notification);

  static inline engine::Ref<NotificationCenter> defaultCenter;
  std::unordered_map<std::string, ObserverList> notifications;
};
