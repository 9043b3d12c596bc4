/*
 * Keeps the links, sibling order and active state of the scene tree. The order of a parent's child
 * list is the sibling order, and rising stamps on the children mirror it, so each reordering here
 * changes both. SetActive and SetParent work out whether the effective active state would change
 * and leave the switch itself to the scene. Lookups by name or by component pass over destroyed
 * objects below the start.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : mScene(scene), mName(std::move(name)), mTransform(*this) {}

GameObject::~GameObject() = default;

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
  // The owner is set first, because the component reaches its transform and scene through it.
  c->mGameObject = this;
  Component& ref = *c;
  // Most objects carry a few components: one allocation for them instead of one per growth.
  if (mComponents.empty()) mComponents.reserve(4);
  mComponents.push_back(std::move(c));
  mTransform.NotifyCallbacksChanged();
  // Registered last, when the component is already in the list and GetComponent can find it. The
  // reference outlives the move, as only the pointer to it moved.
  mScene.Register(ref);
}

void GameObject::SetActive(bool active) {
  if (mActiveSelf == active || mDestroyed) return;
  mActiveSelf = active;
  const bool parentActive = !mParent || mParent->mActiveInHierarchy;
  // Switching a child on under an inactive parent gives true and false, equal to the stored false,
  // so nothing is reported. Its own flag then counts once the parent is active again.
  if ((mActiveSelf && parentActive) != mActiveInHierarchy) mScene.OnHierarchyActiveChanged(*this);
}

// Hands its own result down, so a child with its own flag off stays inactive below an active
// parent. It only sets flags and calls no callbacks.
void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  mActiveInHierarchy = mActiveSelf && parentActive;
  for (GameObject* child : mChildren) child->UpdateActiveInHierarchy(mActiveInHierarchy);
}

void GameObject::SetParent(GameObject* parent) {
  if (parent == mParent || parent == this) return;
  // Walks up from the new parent: putting A under its own grandchild meets A on the way and leaves
  // the tree unchanged.
  for (GameObject* p = parent; p; p = p->mParent)
    if (p == this) return;  // would make a cycle
  GameObject* oldParent = mParent;
  // Removing a child leaves the other stamps rising, so the old siblings need no new ones.
  if (mParent) std::erase(mParent->mChildren, this);
  mParent = parent;
  if (mParent) {
    // A new stamp is higher than all handed out before, so adding at the end keeps the list
    // sorted.
    mSiblingOrder = NextSiblingOrder();
    mParent->mChildren.push_back(this);
  }
  // Called when both links are in place; the old parent is passed along because mParent no longer
  // holds it.
  mTransform.OnParentChanged(oldParent);
  if (mParent && mParent->mDestroyed) return mScene.Destroy(*this);  // goes with its new parent
  const bool parentActive = !mParent || mParent->mActiveInHierarchy;
  if ((mActiveSelf && parentActive) != mActiveInHierarchy) mScene.OnHierarchyActiveChanged(*this);
}

// Stamps start at 1. Relaxed order is enough, as they need only be unique and rising, not order
// other memory.
uint64_t GameObject::NextSiblingOrder() {
  static std::atomic<uint64_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed) + 1;
}

std::vector<GameObject*>::iterator GameObject::FindInSiblings() const {
  auto& s = mParent->mChildren;
  const auto at =
      std::lower_bound(s.begin(), s.end(), mSiblingOrder,
                       [](const GameObject* c, uint64_t order) { return c->mSiblingOrder < order; });
  // With stamps out of order the search can land on another child or the end, so the hit is
  // checked by identity.
  if (at != s.end() && *at == this) return at;
  // Children linked without their stamps in order: found the long way, and stamped again.
  for (GameObject* c : s) c->mSiblingOrder = NextSiblingOrder();
  // Gives the end when the object is not in the list, which callers must test before using it.
  return std::find(s.begin(), s.end(), this);
}

int GameObject::GetSiblingIndex() const {
  if (!mParent) {
    // Roots have no parent list and no stamp search; their index is the place in the scene's list
    // of roots.
    auto roots = mScene.RootObjects();
    return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
  }
  return static_cast<int>(FindInSiblings() - mParent->mChildren.begin());
}

void GameObject::SetSiblingIndex(int index) {
  if (!mParent) return;
  auto& s = mParent->mChildren;
  const int last = static_cast<int>(s.size()) - 1;
  // Among four children, -3 becomes 0 and 10 becomes 3. A parented object is itself in the list,
  // so last is at least 0.
  index = std::clamp(index, 0, last);
  if (index == last) return SetAsLastSibling();
  const auto at = FindInSiblings();
  ENGINE_ASSERT(at != s.end(), "an object missing from its parent's children");
  if (at == s.end()) return;
  const auto to = s.begin() + index;
  if (to == at) return;
  // One shift of the children between the two places: each shifted child takes its neighbour's
  // stamp and the object the one at the far end.
  const uint64_t far = (*to)->mSiblingOrder;
  if (to > at) {
    // Starts at the far end so each stamp is read before it is overwritten. Moving A to index 2 in
    // A B C D with stamps 1 2 3 4: C takes 2, B takes 1, the list becomes B C A D and A gets 3, so
    // the stamps rise again.
    for (auto it = to; it != at; --it) (*it)->mSiblingOrder = (*(it - 1))->mSiblingOrder;
    std::rotate(at, at + 1, to + 1);
  } else {
    // The mirror case, moving D to index 0: A, B and C take 2, 3 and 4, and D gets 1.
    for (auto it = to; it != at; ++it) (*it)->mSiblingOrder = (*(it + 1))->mSiblingOrder;
    std::rotate(to, at, at + 1);
  }
  mSiblingOrder = far;
}

void GameObject::SetAsLastSibling() {
  if (!mParent) return;
  auto& s = mParent->mChildren;
  if (s.back() == this) return;
  const auto at = FindInSiblings();
  ENGINE_ASSERT(at != s.end(), "an object missing from its parent's children");
  if (at == s.end()) return;
  // To the end with a new stamp; the children behind it move up one.
  mSiblingOrder = NextSiblingOrder();
  std::rotate(at, at + 1, s.end());
}

void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// For "Panel/Title" it takes the first live child named Panel, then looks for Title in that one
// only; a second Panel is not tried.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty() && at) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (GameObject* c : at->mChildren)
      if (!c->mDestroyed && c->mName == part) {
        next = c;
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // Still at the start means the path was empty, which finds nothing. A trailing slash is ignored:
  // "Panel/" gives Panel.
  return at == this ? nullptr : const_cast<GameObject*>(at);
}

// A match deep below an earlier child wins over a later direct child. A destroyed child hides its
// whole subtree.
GameObject* GameObject::FindDeep(std::string_view name) const {
  for (GameObject* c : mChildren) {
    if (c->mDestroyed) continue;
    if (c->mName == name) return c;
    if (GameObject* g = c->FindDeep(name)) return g;
  }
  return nullptr;
}

void GameObject::ForEachInSubtree(bool includeInactive,
                                  const std::function<bool(const GameObject&)>& visit) const {
  // Iterative pre-order walk; visit returns false to stop.
  std::vector<const GameObject*> stack{this};
  while (!stack.empty()) {
    const GameObject* g = stack.back();
    stack.pop_back();
    // Skipped before its children are pushed, so the whole branch drops out. This holds for the
    // start too: an inactive one visits nothing unless inactive objects are included.
    if (g->mDestroyed || (!includeInactive && !g->mActiveInHierarchy)) continue;
    if (!visit(*g)) return;
    // Pushed in reverse, so the first child is on top of the stack and visited next.
    for (auto it = g->mChildren.rbegin(); it != g->mChildren.rend(); ++it) stack.push_back(*it);
  }
}

}  // namespace engine
