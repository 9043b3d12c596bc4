#pragma once
// The SDL_Renderer back end: sprites rasterised from their SVG at the quantised size they are
// drawn (cached by path and size), glyphs of the default font through SDL_ttf (cached by code point
// and pixel size), screenshots through SDL_RenderReadPixels. Glyphs and small sprites share atlas
// pages, so that a run of them goes to SDL in one call whatever they show. The leading layers that
// stay the same from frame to frame are drawn once into a texture and copied (BackdropCache).
#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/render/BackdropCache.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/InkBox.h"
#include "engine/render/OpaqueBox.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteBaker.h"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace engine {

class SdlRenderer : public Renderer {
 public:
  // Draws into the window (accelerated if available); null with a log line when SDL refuses.
  static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window);
  // Draws into an owned software surface (headless screenshots, benchmarks).
  static std::unique_ptr<SdlRenderer> ForSurface(int width, int height);
  ~SdlRenderer() override;

  int width() const override;
  int height() const override;
  void Clear(Color color) override;
  void DrawTriangles(const Sprite* sprite, Vec2 drawnSize, const Vertex* vertices, int vertexCount,
                     const int* indices, int indexCount) override;
  void DrawGlyphs(const GlyphQuad* glyphs, int count, int pixelSize, Color color) override;
  // An opaque label's outline is drawn from one outline image per glyph (OutlineGlyph); a fading
  // one as eight copies, so that its changing alpha does not make new images every frame.
  void DrawOutlinedGlyphs(const GlyphQuad* glyphs, int count, int pixelSize, Color color, Color outline,
                          float offset) override;
  void SetClipRect(const PixelRect* clip) override;
  // On the second frame and every kHiddenEvery frames after it.
  bool WantsHidden() const override;
  // SVG sprites are rasterised by a worker; placed and uploaded when first drawn, as the others.
  void Prepare(const Sprite& sprite, Vec2 drawnSize) override;
  // Glyphs are rendered a few a frame, at the start of a frame, and placed when first drawn.
  void PrepareGlyphs(const char32_t* codepoints, int count, int pixelSize) override;
  bool SaveScreenshot(const std::filesystem::path& file) override;
  void Present() override;

  size_t cachedTextures() const { return mOwnTextures.size() + mAtlasPages.size(); }
  // For overlays that draw with SDL directly (the debug overlay); Flush first, so that what is
  // still queued is drawn under the overlay.
  SDL_Renderer* sdlRenderer() const { return mRenderer; }
  void Flush();

  // SDL_RenderGeometry calls since the last ResetDrawCalls.
  int drawCalls() const { return mBatch.drawCalls; }
  void ResetDrawCalls() { mBatch.drawCalls = 0; }
  const BackdropCache::Stats& backdropStats() const { return mBackdrop.stats(); }
  // Waits for the sprites asked for ahead; how many of them were drawn since.
  void FinishPreparing() { mBaker.Finish(); }
  size_t preparedTaken() const { return mBaker.taken(); }
  size_t preparedGlyphsTaken() const { return mGlyphsTaken; }

 private:
  // A texture and the rectangle of it that shows a glyph or a sprite (an atlas page holds many).
  struct GlyphSlot {
    SDL_Texture* page = nullptr;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    InkBox ink;        // on the page
    OpaqueBox opaque;  // on the page
  };
  // Sprites by file and rasterised size; looked up without building a key string.
  struct SpriteKey {
    std::string path;
    int w, h;
  };
  struct SpriteKeyView {
    std::string_view path;
    int w, h;
  };
  struct SpriteKeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::tuple(std::string_view(a.path), a.w, a.h) < std::tuple(std::string_view(b.path), b.w, b.h);
    }
  };
  struct AtlasPage {
    SDL_Texture* texture = nullptr;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
  };

  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface);
  static int WatchEvent(void* self, SDL_Event* event);
  const GlyphSlot* SpriteTexture(const Sprite& sprite, Vec2 drawnSize);
  const GlyphSlot* Glyph(char32_t codepoint, int pixelSize);
  // The outline image of a glyph for copies dx and dy texels away (in 64ths) blended at `alpha`.
  const GlyphSlot* OutlineGlyph(char32_t codepoint, int pixelSize, int dx64, int dy64, Uint8 alpha);
  bool PlaceInAtlas(SDL_Surface* image, GlyphSlot& slot);
  // Queues a quad of `slot` (two triangles by `indices`), cut down to its ink.
  void AddQuad(const GlyphSlot& slot, const SDL_Vertex quad[4], const int* indices);
  void MakeQueuedGlyphs();
  void TrimCaches();
  void ClearCaches();
  SDL_Renderer* mRenderer;
  SDL_Surface* mSurface;  // owned when drawing to a surface
  SpriteBaker mBaker;
  unsigned mFrames = 0;  // Clear calls
  std::map<SpriteKey, GlyphSlot, SpriteKeyLess> mSprites;
  std::vector<SDL_Texture*> mOwnTextures;  // sprites too large for a page
  std::map<std::pair<char32_t, int>, GlyphSlot> mGlyphs;
  // Glyphs asked for ahead: rendered (or null while queued), in the order asked.
  std::map<std::pair<char32_t, int>, SDL_Surface*> mReadyGlyphs;
  std::deque<std::pair<char32_t, int>> mGlyphQueue;
  size_t mGlyphsTaken = 0;
  std::map<std::tuple<char32_t, int, int, int, Uint8>, GlyphSlot> mOutlines;
  std::vector<AtlasPage> mAtlasPages;
  GeometryBatch mBatch;
  BackdropCache mBackdrop;
  ClipRect mClip;
  // Set by SDL's reset events (the watch may run on another thread), acted on at the next Clear.
  std::atomic<bool> mTargetsLost{false}, mDeviceLost{false};
};

}  // namespace engine
