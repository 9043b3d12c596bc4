#pragma once
// A list in insertion order whose entries know their place in it (the member `Slot` of T).
// Removing an entry leaves a hole at once, without a search; the holes are closed in one pass
// only when they make up a set share of the list (half unless told), so removal costs in
// proportion to what is removed.
// Walks see the holes as null entries. An entry is a pointer, or a small struct that holds one
// (with get(), a test for null, a default and construction from nullptr).
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

template <class T, size_t T::*Slot, class Ptr = T*>
class SlotList {
 public:
  void Add(Ptr item) {
    Raw(item)->*Slot = mItems.size();
    mItems.push_back(std::move(item));
  }
  // Leaves a hole; an owning list frees the entry here.
  void Remove(T* item) {
    Ptr* entry = Find(item);
    if (!entry) return;
    *entry = nullptr;
    ++mHoles;
  }
  // When the holes are more than 1/share of the list.
  void CloseHolesIfSparse(size_t share = 2) {
    if (mHoles * share <= mItems.size()) return;
    size_t to = 0;
    for (size_t from = 0; from < mItems.size(); ++from) {
      if (!mItems[from]) continue;
      Raw(mItems[from])->*Slot = to;
      if (to != from) mItems[to] = std::move(mItems[from]);
      ++to;
    }
    mItems.resize(to);
    mHoles = 0;
  }
  // The entry of an item in the list, or null.
  Ptr* Find(T* item) {
    const size_t slot = item->*Slot;
    return slot < mItems.size() && Raw(mItems[slot]) == item ? &mItems[slot] : nullptr;
  }
  void clear() {
    mItems.clear();
    mHoles = 0;
  }

  // Entries and holes; index with operator[] (null: a hole).
  size_t size() const { return mItems.size(); }
  T* operator[](size_t i) const { return Raw(mItems[i]); }
  Ptr& entry(size_t i) { return mItems[i]; }
  size_t liveCount() const { return mItems.size() - mHoles; }
  auto begin() const { return mItems.begin(); }
  auto end() const { return mItems.end(); }

 private:
  static T* Raw(T* p) { return p; }
  template <class P>
  static T* Raw(const P& p) {
    return p.get();
  }

  std::vector<Ptr> mItems;
  size_t mHoles = 0;
};

}  // namespace engine
