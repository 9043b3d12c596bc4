#include "engine/render/BackdropCache.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {
bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
}  // namespace

BackdropCache::BackdropCache(SDL_Renderer* renderer, GeometryBatch& batch)
    : mRenderer(renderer), mBatch(batch) {}

BackdropCache::~BackdropCache() { DropTexture(); }

void BackdropCache::DropTexture() {
  if (mGlCopy) mGlCopy->Detach();
  if (mTexture) SDL_DestroyTexture(mTexture);
  mTexture = nullptr;
  mTextureWidth = mTextureHeight = 0;
  mCachedLength = 0;
}

void BackdropCache::Invalidate() {
  mCachedLength = 0;
  mSameFor.clear();
  mLast.Clear();
  mFrame.Clear();
  mMatching = false;
  mMatched = 0;
}

void BackdropCache::CountSteadyCalls() {
  const size_t matched = mMatching ? std::min(mFrame.size(), mLast.size()) : mMatched;
  // The texture shows the last frame's calls; it stays usable only while they repeat.
  if (matched < mCachedLength) mCachedLength = 0;
  mSameFor.resize(mFrame.size());
  for (size_t i = 0; i < mSameFor.size(); ++i)
    mSameFor[i] = i < matched ? std::min(mSameFor[i] + 1, kSteadyFrames) : 0;
  std::swap(mFrame, mLast);
  mFrame.Clear();
}

size_t BackdropCache::ChooseLength() const {
  if (mWidth <= 0 || mHeight <= 0) return 0;  // a minimised window: nothing to keep
  size_t steady = 0;
  while (steady < mSameFor.size() && mSameFor[steady] >= kSteadyFrames) ++steady;
  // End after the last large call: small ones at the end (a brick) are cheap to draw and more
  // likely to change, and a change inside the backdrop costs a frame drawn in full.
  const float screen = static_cast<float>(mWidth) * static_cast<float>(mHeight);
  size_t length = 0;
  float covered = 0, coveredAtLength = 0;
  for (size_t i = 0; i < steady; ++i) {
    const float pixels = mLast.BoxPixels(i, mWidth, mHeight);
    covered += pixels;
    if (pixels >= screen / 16) length = i + 1, coveredAtLength = covered;
  }
  // The copy costs about as much as one full-screen layer.
  return coveredAtLength >= screen ? length : 0;
}

void BackdropCache::BeginFrame(SDL_Color color, int width, int height) {
  Resolve();
  if (mStarted) CountSteadyCalls();
  mStarted = true;
  if (width != mWidth || height != mHeight || !SameColor(color, mClear)) {
    // Every call is placed for the old size; what was cleared to another colour looks different.
    mSameFor.clear();
    mCachedLength = 0;
  }
  mClear = color;
  mWidth = width;
  mHeight = height;
  mLength = mEnabled ? ChooseLength() : 0;
  mMatching = true;
  mMatched = 0;
  mPending = true;
}

SDL_Vertex* BackdropCache::Add(SDL_Texture* texture, const ClipRect& clip, int vertexCount,
                               const int* indices, int indexCount) {
  return mFrame.Add(texture, clip, vertexCount, indices, indexCount);
}

void BackdropCache::Commit(const SDL_FRect* opaque) {
  const size_t i = mFrame.size() - 1;
  if (opaque) mFrame.SetOpaque(*opaque);
  if (mMatching) {
    if (mFrame.Same(i, mLast))
      mMatched = i + 1;
    else
      mMatching = false;
  }
  // Once the frame went to SDL (to draw an overlay over it), later calls go straight on top.
  if (!mPending) mFrame.Replay(i, i + 1, mBatch);
}

void BackdropCache::Resolve() {
  if (!mPending) return;
  mPending = false;
  size_t first = 0;
  if (mLength > 0 && mMatched >= mLength) {
    DrawBackdrop();
    first = mLength;
  } else {
    Clear();
  }
  mStats.hidden += mFrame.ReplayVisible(first, mBatch);
}

void BackdropCache::Clear() {
  mBatch.SetClipNow(std::nullopt);
  SDL_SetRenderDrawColor(mRenderer, mClear.r, mClear.g, mClear.b, mClear.a);
  SDL_RenderClear(mRenderer);
}

void BackdropCache::DrawBackdrop() {
  const bool current = mTexture && mCachedLength == mLength && SameColor(mCachedClear, mClear) &&
                       mTextureWidth == mWidth && mTextureHeight == mHeight;
  if (!current) {
    Build();
    return;
  }
  mBatch.SetClipNow(std::nullopt);
  if (mGlCopy && mGlCopy->CopyToWindow()) {
    ++mStats.blits;
  } else {
    if (mGlCopy) Log::Warn("renderer: cannot blit the backdrop, drawing it as a texture");
    mGlCopy.reset();
    SDL_RenderCopy(mRenderer, mTexture, nullptr, nullptr);
  }
  ++mStats.copies;
  mStats.calls = mLength;
}

void BackdropCache::Build() {
  // Drawn as any frame is, then read back: the copy gives exactly these pixels (drawing into a
  // render target instead would rasterise edges that fall on pixel centres differently).
  Clear();
  mFrame.Replay(0, mLength, mBatch);
  mBatch.Flush();
  mCachedLength = 0;
  if (!mTexture || mTextureWidth != mWidth || mTextureHeight != mHeight) {
    if (mTexture) SDL_DestroyTexture(mTexture);
    if (!mTriedGl) mGlCopy = GlTextureCopy::For(mRenderer);
    mTriedGl = true;
    mTexture =
        SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, mWidth, mHeight);
    mTextureWidth = mWidth;
    mTextureHeight = mHeight;
    if (mTexture) {
      SDL_SetTextureBlendMode(mTexture, SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(mTexture, SDL_ScaleModeNearest);
      if (mGlCopy && !mGlCopy->Attach(mTexture, mWidth, mHeight)) mGlCopy.reset();
    }
  }
  mPixels.resize(static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight));
  const int pitch = mWidth * 4;
  if (!mTexture ||
      SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, mPixels.data(), pitch) != 0 ||
      SDL_UpdateTexture(mTexture, nullptr, mPixels.data(), pitch) != 0) {
    Log::Warn(Cat("renderer: cannot keep the backdrop, drawing every layer each frame: ", SDL_GetError()));
    mEnabled = false;
    return;
  }
  mCachedLength = mLength;
  mCachedClear = mClear;
  ++mStats.builds;
}

}  // namespace engine
