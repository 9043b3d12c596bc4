#pragma once
// Mix-in for components that receive notifications: each handler is declared under the name of
// the notification it receives.
//
//   class PotRewardController : public engine::Component, public NotificationHandlers {
//     void Awake() override { AddHandler("UpdateSkill", [this] { Redraw(); }); }
//   };
#include <functional>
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
    auto handler = it->second;  // the handler may replace itself
    handler(notification);
    return true;
  }

 protected:
  void AddHandler(std::string name, std::function<void(Notification&)> handler) {
    mHandlers[std::move(name)] = std::move(handler);
  }
  void AddHandler(std::string name, std::function<void()> handler) {
    mHandlers[std::move(name)] = [h = std::move(handler)](Notification&) { h(); };
  }

 private:
  std::unordered_map<std::string, std::function<void(Notification&)>> mHandlers;
};
