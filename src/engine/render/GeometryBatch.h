#pragma once
// Consecutive triangles with the same texture and clip rectangle go to SDL in one call.
#include <SDL_render.h>

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

using ClipRect = std::optional<PixelRect>;  // none: the whole target

class GeometryBatch {
 public:
  explicit GeometryBatch(SDL_Renderer* renderer) : mRenderer(renderer) {}

  // Queues triangles; `indices` count from the first of `vertices`.
  void Add(SDL_Texture* texture, const ClipRect& clip, const SDL_Vertex* vertices, int vertexCount,
           const int* indices, int indexCount);
  // Hands what is queued to SDL.
  void Flush();
  // Flushes, then sets SDL's clip rectangle now (for clears and copies).
  void SetClipNow(const ClipRect& clip);
  // SDL's clip rectangle was changed behind the batch's back (a new render target, an overlay).
  void ForgetClip() { mAppliedKnown = false; }

  int drawCalls = 0;  // SDL_RenderGeometry calls; the owner resets it

 private:
  void Apply(const ClipRect& clip);

  SDL_Renderer* mRenderer;
  SDL_Texture* mTexture = nullptr;
  ClipRect mClip;
  ClipRect mApplied;
  bool mAppliedKnown = false;
  std::vector<SDL_Vertex> mVertices;
  std::vector<int> mIndices;
};

}  // namespace engine
