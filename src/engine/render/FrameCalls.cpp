/*
 * Keeps a frame's draw calls in shared vertex and index arrays, each call holding its offsets into
 * them. Two frames can then be compared position by position, and a range of calls queued again
 * into a GeometryBatch. Indices stay relative to their call's first vertex, so equal calls match
 * even when their offsets differ. SetOpaque belongs to the call added last, and ReplayVisible uses
 * those marks to leave out calls that are painted over later.
 */
#include "engine/render/FrameCalls.h"

#include <algorithm>
#include <cstring>

namespace engine {

// The offsets are taken before the arrays grow. The returned pointer holds only until the next
// Add, which may move the vertices.
SDL_Vertex* FrameCalls::Add(SDL_Texture* texture, const ClipRect& clip, int vertexCount, const int* indices,
                            int indexCount) {
  mCalls.push_back({texture, clip, mVertices.size(), static_cast<size_t>(vertexCount), mIndices.size(),
                    static_cast<size_t>(indexCount)});
  mIndices.insert(mIndices.end(), indices, indices + indexCount);
  mVertices.resize(mVertices.size() + static_cast<size_t>(vertexCount));
  return mVertices.data() + mCalls.back().firstVertex;
}

// Needs a recorded call. Appending keeps the occluders sorted by call, which ReplayVisible relies
// on.
void FrameCalls::SetOpaque(const SDL_FRect& rect) { mOccluders.push_back({mCalls.size() - 1, rect}); }

// The vectors keep their capacity, so a frame of similar size needs no new memory.
void FrameCalls::Clear() {
  mOccluders.clear();
  mCalls.clear();
  mVertices.clear();
  mIndices.clear();
}

// An index past the end of either frame counts as changed. The counts are compared before the
// contents, so neither comparison reads past the shorter call.
bool FrameCalls::Same(size_t i, const FrameCalls& other) const {
  if (i >= size() || i >= other.size()) return false;
  const Call& a = mCalls[i];
  const Call& b = other.mCalls[i];
  // Bytes, not values: a vertex that compares equal but has other bits (-0) counts as changed.
  return a.texture == b.texture && a.clip == b.clip && a.vertexCount == b.vertexCount &&
         a.indexCount == b.indexCount &&
         std::memcmp(&mVertices[a.firstVertex], &other.mVertices[b.firstVertex],
                     a.vertexCount * sizeof(SDL_Vertex)) == 0 &&
         std::equal(mIndices.begin() + static_cast<std::ptrdiff_t>(a.firstIndex),
                    mIndices.begin() + static_cast<std::ptrdiff_t>(a.firstIndex + a.indexCount),
                    other.mIndices.begin() + static_cast<std::ptrdiff_t>(b.firstIndex));
}

// Measures the bounding box, not the triangles, so a rotated quad counts for more than it fills. A
// box from -20 to 50 across and 0 to 10 down gives 50 * 10 = 500 on a larger target without a
// clip.
float FrameCalls::BoxPixels(size_t i, int width, int height) const {
  const Call& c = mCalls[i];
  if (c.vertexCount == 0) return 0;
  float x0 = 0, y0 = 0, x1 = static_cast<float>(width), y1 = static_cast<float>(height);
  if (c.clip) {
    x0 = std::max(x0, static_cast<float>(c.clip->x));
    y0 = std::max(y0, static_cast<float>(c.clip->y));
    x1 = std::min(x1, static_cast<float>(c.clip->x + c.clip->width));
    y1 = std::min(y1, static_cast<float>(c.clip->y + c.clip->height));
  }
  float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
  for (size_t v = c.firstVertex; v < c.firstVertex + c.vertexCount; ++v) {
    left = std::min(left, mVertices[v].position.x), right = std::max(right, mVertices[v].position.x);
    top = std::min(top, mVertices[v].position.y), bottom = std::max(bottom, mVertices[v].position.y);
  }
  // Each side is held at 0 by itself; otherwise a box outside in both directions would give a
  // positive product of two negatives.
  return std::max(0.f, std::min(right, x1) - std::max(left, x0)) *
         std::max(0.f, std::min(bottom, y1) - std::max(top, y0));
}

void FrameCalls::Replay(size_t first, size_t last, GeometryBatch& batch) const {
  for (size_t i = first; i < last && i < size(); ++i) {
    const Call& c = mCalls[i];
    batch.Add(c.texture, c.clip, &mVertices[c.firstVertex], static_cast<int>(c.vertexCount),
              &mIndices[c.firstIndex], static_cast<int>(c.indexCount));
  }
}

// One rectangle has to cover the box alone; two that cover it together do not count. The call's
// clip is ignored, which can only keep a call that might have been left out. A call without
// vertices is refused first, since its inverted box would pass the test.
bool FrameCalls::Hidden(size_t i, const Occluder* from, const Occluder* to) const {
  const Call& c = mCalls[i];
  if (c.vertexCount == 0) return false;
  float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
  for (size_t v = c.firstVertex; v < c.firstVertex + c.vertexCount; ++v) {
    left = std::min(left, mVertices[v].position.x), right = std::max(right, mVertices[v].position.x);
    top = std::min(top, mVertices[v].position.y), bottom = std::max(bottom, mVertices[v].position.y);
  }
  for (const Occluder* o = from; o != to; ++o)
    if (left >= o->rect.x && right <= o->rect.x + o->rect.w && top >= o->rect.y &&
        bottom <= o->rect.y + o->rect.h)
      return true;
  return false;
}

size_t FrameCalls::ReplayVisible(size_t first, GeometryBatch& batch) const {
  size_t hidden = 0;
  const Occluder* next = mOccluders.data();
  const Occluder* end = next + mOccluders.size();
  // As i only grows, next only moves forward, to the first occluder of a call after i. With
  // occluders at calls 3 and 7, call 3 is tested against 7 alone, so it neither hides itself nor
  // is hidden by what lies beneath it.
  for (size_t i = first; i < size(); ++i) {
    while (next != end && next->call <= i) ++next;
    if (next != end && Hidden(i, next, end)) {
      ++hidden;
      continue;
    }
    Replay(i, i + 1, batch);
  }
  return hidden;
}

}  // namespace engine
