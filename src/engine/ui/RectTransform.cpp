/*
 * Keeps two forms of a UI object's position in step: the Transform's local position and the offset
 * from an anchor point in the parent. Pull derives the offset from a local position that was
 * changed elsewhere, and Push writes the local position back from the offset. Setters that keep
 * the offset pull before they touch the anchors or pivot, then push. Sizes are computed on
 * request, going up through the parents as long as anchors are stretched.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 LerpV(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

Vec2 RectTransform::SizeOf(const GameObject& object) {
  // A root canvas outside world space takes its size from the canvas, even if the object also has
  // a RectTransform.
  if (auto* canvas = object.GetComponent<Canvas>();
      canvas && canvas->isRootCanvas() && canvas->renderMode != RenderMode::WorldSpace)
    return canvas->size();
  if (auto* rt = object.GetComponent<RectTransform>()) return rt->size();
  return {0, 0};
}

Vec2 RectTransform::PivotOf(const GameObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return rt->pivot();
  return {0.5f, 0.5f};
}

void RectTransform::Awake() { Pull(); }

Vec2 RectTransform::AnchorReference() const {
  const GameObject* parent = gameObject().parent();
  if (!parent) return {0, 0};
  const Vec2 parentSize = SizeOf(*parent);
  const Vec2 parentMin = Mul(PivotOf(*parent), parentSize) * -1.f;
  const Vec2 anchorMinPos = Mul(mAnchorMin, parentSize), anchorMaxPos = Mul(mAnchorMax, parentSize);
  // The result is relative to the parent's pivot. For a 200 x 100 parent with a centred pivot,
  // parentMin is (-100, -50); both anchors at (1, 1) then give (100, 50). With separate anchors,
  // this object's pivot picks the point between them.
  return parentMin + LerpV(anchorMinPos, anchorMaxPos, mPivot);
}

void RectTransform::Pull(std::optional<Vec2> reference) const {
  const Vec2 local = transform().localPosition().xy();
  // A position equal to the last one written means nobody else moved the object, so the stored
  // offset stands, even if the anchor reference has since changed.
  if (mSynced && local == mWrittenLocal) return;
  mAnchored = local - (reference ? *reference : AnchorReference());
  mWrittenLocal = local;
  mSynced = true;
}

void RectTransform::Push(std::optional<Vec2> reference) {
  const Vec2 local = (reference ? *reference : AnchorReference()) + mAnchored;
  mWrittenLocal = local;
  mSynced = true;
  const Vec3 current = transform().localPosition();
  // Only x and y belong to the layout, so z is carried over; an unchanged position is not written
  // again.
  if (current.xy() != local) transform().SetLocalPosition({local.x, local.y, current.z});
}

Vec2 RectTransform::anchoredPosition() const {
  Pull();
  return mAnchored;
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
  mAnchored = v;
  Push();
}

void RectTransform::SetAnchorMin(Vec2 v) {
  // Pulling must come first: an outside move has to be measured against the old anchors, or the
  // offset would be taken from the wrong point.
  Pull();
  mAnchorMin = v;
  Push();
}

void RectTransform::SetAnchorMax(Vec2 v) {
  Pull();
  mAnchorMax = v;
  Push();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Pull();
  mAnchorMin = min;
  mAnchorMax = max;
  Push();
}

void RectTransform::SetPivot(Vec2 v) {
  Pull();
  mPivot = v;
  Push();
}

void RectTransform::SetSizeDelta(Vec2 v) {
  // The size takes no part in the anchor reference: one look at the parent serves both steps.
  const Vec2 reference = AnchorReference();
  Pull(reference);
  mSizeDelta = v;
  Push(reference);
}

void RectTransform::SetCentered(Vec2 size, Vec2 position) {
  mAnchorMin = mAnchorMax = mPivot = {0.5f, 0.5f};
  mSizeDelta = size;
  // No Pull is needed, since the anchored position is replaced outright.
  SetAnchoredPosition(position);
}

void RectTransform::SetStretched(Vec2 sizeDelta) {
  mAnchorMin = {0, 0};
  mAnchorMax = {1, 1};
  mPivot = {0.5f, 0.5f};
  mSizeDelta = sizeDelta;
  SetAnchoredPosition({0, 0});
}

Vec2 RectTransform::size() const {
  if (mAnchorMin == mAnchorMax) return mSizeDelta;  // no share of the parent's size
  const GameObject* parent = gameObject().parent();
  const Vec2 parentSize = parent ? SizeOf(*parent) : Vec2{0, 0};
  // A parent 300 wide with anchors 0 to 1 and a size delta of -20 gives a width of 280.
  return Mul(parentSize, mAnchorMax - mAnchorMin) + mSizeDelta;
}

Rect RectTransform::rect() const {
  const Vec2 s = size();
  return {-mPivot.x * s.x, -mPivot.y * s.y, s.x, s.y};
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
  const Rect r = rect();
  const Vec3 local[4] = {
      {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}, {r.xMin(), r.yMin()}};
  for (int i = 0; i < 4; ++i) out[i] = transform().TransformPoint(local[i]);
}

void RectTransform::Layout() {
  const Vec2 reference = AnchorReference();
  // If the object was not moved from outside, Pull keeps the offset and Push shifts the object to
  // the new reference. If it was, the offset is measured from the new reference, so the object
  // stays where it was put.
  Pull(reference);
  Push(reference);
}

}  // namespace engine
