#pragma once
// The rectangle of a UI object in its parent's rectangle. The object's Transform local position is
// the pivot's place relative to the parent's pivot; the anchored position is the pivot's offset from
// the anchor reference point, and it is kept when the parent's rectangle changes size (Layout).
// Moving the Transform directly (tweens) is taken over as a new anchored position.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: the minimum corner

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
};

class RectTransform : public Component {
 public:
  Vec2 anchorMin() const { return mAnchorMin; }
  Vec2 anchorMax() const { return mAnchorMax; }
  Vec2 pivot() const { return mPivot; }
  Vec2 sizeDelta() const { return mSizeDelta; }
  Vec2 anchoredPosition() const;
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetSizeDelta(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  // Anchors and pivot at the centre, this size, at this anchored position.
  void SetCentered(Vec2 size, Vec2 anchoredPosition = {0, 0});
  // Anchors at the parent's corners: fills the parent, grown by sizeDelta.
  void SetStretched(Vec2 sizeDelta = {0, 0});

  Vec2 size() const;
  // In local units, relative to the pivot.
  Rect rect() const;
  // Top left, top right, bottom right, bottom left, in world units.
  void GetWorldCorners(Vec3 out[4]) const;

  // Re-places the object after its parent's rectangle changed; parents first.
  void Layout();

  void Awake() override;

  // Size of an object's rectangle: a root canvas's, its RectTransform's, or zero.
  static Vec2 SizeOf(const GameObject& object);
  static Vec2 PivotOf(const GameObject& object);

 private:
  Vec2 AnchorReference() const;
  // Pull takes over a local position set from outside; Push writes the local position from the
  // anchored position. Either is given the anchor reference when it is already known.
  void Pull(std::optional<Vec2> reference = {}) const;
  void Push(std::optional<Vec2> reference = {});

  Vec2 mAnchorMin{0.5f, 0.5f}, mAnchorMax{0.5f, 0.5f}, mPivot{0.5f, 0.5f};
  Vec2 mSizeDelta{100, 100};
  mutable Vec2 mAnchored;
  mutable Vec2 mWrittenLocal;
  mutable bool mSynced = false;
};

}  // namespace engine
