#pragma once
// Mix-in for components that receive notifications: each handler is declared under the name of
// the notification it receives.
//
//   class PotRewardController : public engine::Component, public NotificationHandlers {
//     void Awake() override { AddHandler("UpdateSkill", [this] { Redraw(); }); }
//   };
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "common/Notification.h"

class NotificationHandlers {
 public:
  virtual ~NotificationHandlers() = default;

  bool HasHandler(std::string_view name) const {
    return mHandlers.find(std::string(name)) != mHandlers.end();
  }
  // Calls the handler named like the notification; false when there is none.
  bool Handle(Notification& notification) {
    auto it = mHandlers.find(notification.name);
    if (it == mHandlers.end()) return false;
    const std::shared_ptr<const Handler> handler = it->second;  // the handler may replace itself
    (*handler)(notification);
    return true;
  }

 protected:
  using Handler = std::function<void(Notification&)>;
  void AddHandler(std::string name, Handler handler) {
    mHandlers[std::move(name)] = std::make_shared<const Handler>(std::move(handler));
  }
  void AddHandler(std::string name, std::function<void()> handler) {
    AddHandler(std::move(name), Handler([h = std::move(handler)](Notification&) { h(); }));
  }

 private:
  // Shared, so that a call keeps its handler while the handler replaces itself.
  std::unordered_map<std::string, std::shared_ptr<const Handler>> mHandlers;
};
