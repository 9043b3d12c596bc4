#pragma once
// The draw calls of one frame as they go to SDL (texture, clip rectangle, vertices, indices), kept
// so that the next frame can tell which of its calls repeat.
#include <SDL_render.h>

#include <cstddef>
#include <vector>

#include "engine/render/GeometryBatch.h"

namespace engine {

class FrameCalls {
 public:
  // Appends a call and returns its vertexCount vertices for the caller to fill; `indices` count
  // from its first vertex.
  SDL_Vertex* Add(SDL_Texture* texture, const ClipRect& clip, int vertexCount, const int* indices,
                  int indexCount);
  // Marks the last call as covering `rect` (screen pixels) with opaque pixels.
  void SetOpaque(const SDL_FRect& rect);
  size_t size() const { return mCalls.size(); }
  void Clear();

  // Whether call i draws the same here and in `other` (same texture, clip, vertices and indices).
  bool Same(size_t i, const FrameCalls& other) const;
  // Pixels of the box around call i's vertices, cut to its clip rectangle and the target.
  float BoxPixels(size_t i, int width, int height) const;
  // Queues calls [first, last).
  void Replay(size_t first, size_t last, GeometryBatch& batch) const;
  // Queues calls [first, size()) but those that a later opaque call hides entirely; returns how
  // many it left out.
  size_t ReplayVisible(size_t first, GeometryBatch& batch) const;

 private:
  struct Call {
    SDL_Texture* texture;
    ClipRect clip;
    size_t firstVertex, vertexCount, firstIndex, indexCount;
  };
  struct Occluder {
    size_t call;
    SDL_FRect rect;
  };
  bool Hidden(size_t i, const Occluder* from, const Occluder* to) const;

  std::vector<Call> mCalls;
  std::vector<Occluder> mOccluders;  // in call order
  std::vector<SDL_Vertex> mVertices;
  std::vector<int> mIndices;
};

}  // namespace engine
