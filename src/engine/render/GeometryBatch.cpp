/*
 * Joins triangles into one SDL_RenderGeometry call for as long as texture and clip rectangle stay
 * the same. A change of either flushes the queue first, which keeps the drawing order. Code that
 * draws to the renderer by other means has to flush before it does. The clip last given to SDL is
 * remembered to save repeated calls.
 */
#include "engine/render/GeometryBatch.h"

namespace engine {

void GeometryBatch::Add(SDL_Texture* texture, const ClipRect& clip, const SDL_Vertex* vertices,
                        int vertexCount, const int* indices, int indexCount) {
  if (texture != mTexture || clip != mClip) {
    Flush();
    mTexture = texture;
    mClip = clip;
  }
  // With 4 vertices queued, indices 0, 1, 2 become 4, 5, 6.
  const int base = static_cast<int>(mVertices.size());
  mVertices.insert(mVertices.end(), vertices, vertices + vertexCount);
  for (int i = 0; i < indexCount; ++i) mIndices.push_back(base + indices[i]);
}

void GeometryBatch::Flush() {
  if (!mIndices.empty()) {
    Apply(mClip);
    SDL_RenderGeometry(mRenderer, mTexture, mVertices.data(), static_cast<int>(mVertices.size()),
                       mIndices.data(), static_cast<int>(mIndices.size()));
    ++drawCalls;
  }
  mVertices.clear();
  mIndices.clear();
}

void GeometryBatch::SetClipNow(const ClipRect& clip) {
  Flush();
  Apply(clip);
}

void GeometryBatch::Apply(const ClipRect& clip) {
  if (mAppliedKnown && clip == mApplied) return;
  if (clip) {
    const SDL_Rect r{clip->x, clip->y, clip->width, clip->height};
    SDL_RenderSetClipRect(mRenderer, &r);
  } else {
    SDL_RenderSetClipRect(mRenderer, nullptr);
  }
  mApplied = clip;
  mAppliedKnown = true;
}

}  // namespace engine
