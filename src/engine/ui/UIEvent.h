#pragma once
// A list of listeners called in the order they were added.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UIEventOf {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    mListeners.push_back({++mNextId, std::move(listener)});
    return mNextId;
  }
  void RemoveListener(int id) {
    std::erase_if(mListeners, [id](const auto& entry) { return entry.first == id; });
  }
  void RemoveAllListeners() { mListeners.clear(); }
  size_t listenerCount() const { return mListeners.size(); }

  // A listener may add or remove listeners: the ones present when Invoke starts are called.
  void Invoke(Args... args) const {
    const auto snapshot = mListeners;
    for (const auto& entry : snapshot) entry.second(args...);
  }

 private:
  std::vector<std::pair<int, Listener>> mListeners;
  int mNextId = 0;
};

using UIEvent = UIEventOf<>;

}  // namespace engine
