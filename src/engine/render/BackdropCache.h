#pragma once
// The backdrop: the leading draw calls of a frame that stay the same from frame to frame (the sky,
// the clouds, the tree; all of a paused board under a panel). Once they have stayed the same for a
// few frames, the frame that draws them is read back after them into a texture the size of the
// target, which then stands in for them: one unblended 1:1 copy instead of the clear and several
// blended layers (on SDL's OpenGL renderer a framebuffer blit, elsewhere a textured quad). It is
// taken again when any of those calls, the clear colour or the target's size
// changes, and after Invalidate (textures the calls use re-created, a lost device). A frame's calls
// go to SDL at its end, without those that a later opaque call hides entirely.
#include <SDL_render.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/FrameCalls.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/GlTextureCopy.h"

namespace engine {

class BackdropCache {
 public:
  // Frames in a row a call must stay the same before it goes into the texture.
  static constexpr int kSteadyFrames = 10;

  BackdropCache(SDL_Renderer* renderer, GeometryBatch& batch);
  ~BackdropCache();
  BackdropCache(const BackdropCache&) = delete;
  BackdropCache& operator=(const BackdropCache&) = delete;

  // Starts a frame cleared to `color` on a target of this size.
  void BeginFrame(SDL_Color color, int width, int height);
  // Records a draw call: the caller fills the returned vertices, then calls Commit, with the
  // screen rectangle the call covers with opaque pixels if it has one.
  SDL_Vertex* Add(SDL_Texture* texture, const ClipRect& clip, int vertexCount, const int* indices,
                  int indexCount);
  void Commit(const SDL_FRect* opaque = nullptr);
  // Draws the frame recorded so far (before anything draws past the batch, and at the end of a
  // frame): the clear or the backdrop, then the calls that no later opaque call hides.
  void Resolve();
  // Forgets the texture's contents and what earlier frames drew.
  void Invalidate();
  // Destroys the texture (before the renderer goes).
  void DropTexture();

  // Counts since the start, for tests and benchmarks.
  struct Stats {
    int builds = 0;     // times the texture was drawn
    int copies = 0;     // frames that copied it
    int blits = 0;      // of them, copied by a framebuffer blit
    size_t calls = 0;   // calls it stood for in the last frame that copied it
    size_t hidden = 0;  // calls left out because a later opaque call covered them
  };
  const Stats& stats() const { return mStats; }

 private:
  void CountSteadyCalls();
  size_t ChooseLength() const;
  void Clear();
  void DrawBackdrop();
  void Build();

  SDL_Renderer* mRenderer;
  GeometryBatch& mBatch;
  bool mEnabled = true;  // false once SDL could not read back or keep the texture
  FrameCalls mFrame, mLast;
  std::vector<int> mSameFor;  // [i]: frames in a row that calls 0..i were the same as the frame before
  bool mStarted = false;
  bool mMatching = false;  // every call of this frame so far was the same as the last frame's
  size_t mMatched = 0;
  bool mPending = false;  // the recorded calls wait for the end of the frame
  size_t mLength = 0;     // calls the backdrop stands for this frame (0: none)
  SDL_Color mClear{};
  int mWidth = 0, mHeight = 0;

  SDL_Texture* mTexture = nullptr;
  int mTextureWidth = 0, mTextureHeight = 0;
  size_t mCachedLength = 0;  // 0: the texture holds nothing usable
  SDL_Color mCachedClear{};
  std::vector<uint32_t> mPixels;
  // Copies the texture with a framebuffer blit where the renderer allows; null: SDL_RenderCopy.
  std::unique_ptr<GlTextureCopy> mGlCopy;
  bool mTriedGl = false;
  Stats mStats;
};

}  // namespace engine
