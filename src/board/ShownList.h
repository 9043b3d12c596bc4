#pragma once
// Effects showing, in the order they began, stepped in that order once a frame. Effects of one
// kind last equally long, so they end mostly in that order too: those that end at the front leave
// by moving the list's head instead of moving every other one up.
#include <cstddef>
#include <utility>
#include <vector>

template <class T>
class ShownList {
 public:
  using iterator = typename std::vector<T>::iterator;

  bool empty() const { return mHead == mItems.size(); }
  size_t size() const { return mItems.size() - mHead; }
  iterator begin() { return mItems.begin() + static_cast<std::ptrdiff_t>(mHead); }
  iterator end() { return mItems.end(); }
  void push_back(T item) { mItems.push_back(std::move(item)); }
  void insert(iterator at, T item) { mItems.insert(at, std::move(item)); }

  // Calls `step` on each in order; those it returns false for leave, the others keep their order.
  // `step` adds none.
  template <class Step>
  void StepAll(Step step) {
    T* items = mItems.data();
    const size_t n = mItems.size();
    size_t i = mHead;
    while (i < n && !step(items[i])) items[i++] = T();
    mHead = i;
    if (i == n) {
      mItems.clear();
      mHead = 0;
      return;
    }
    // Behind the first that goes on: most steps end none there.
    ++i;
    while (i < n && step(items[i])) ++i;
    if (i < n) {
      size_t kept = i;
      for (++i; i < n; ++i)
        if (step(items[i])) items[kept++] = std::move(items[i]);
      mItems.erase(mItems.begin() + static_cast<std::ptrdiff_t>(kept), mItems.end());
    }
    // The spent front goes once it is as long as the rest.
    if (mHead >= kMinSpent && 2 * mHead >= mItems.size()) {
      mItems.erase(mItems.begin(), begin());
      mHead = 0;
    }
  }

 private:
  static constexpr size_t kMinSpent = 8;
  std::vector<T> mItems;  // those before mHead have ended (emptied)
  size_t mHead = 0;
};
