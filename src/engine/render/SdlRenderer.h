#pragma once
// The SDL_Renderer back end: sprites rasterised from their SVG at the quantised size they are
// drawn (cached by path and size), glyphs of the default font through SDL_ttf (cached by code point
// and pixel size), screenshots through SDL_RenderReadPixels.
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Texture;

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
  void DrawTriangles(const Sprite* sprite, Vec2 drawnSize, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override;
  void DrawGlyphs(const GlyphQuad* glyphs, int count, int pixelSize, Color color) override;
  bool SaveScreenshot(const std::filesystem::path& file) override;
  void Present() override;

  size_t cachedTextures() const { return mSprites.size() + mGlyphs.size(); }

 private:
  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface);
  SDL_Texture* SpriteTexture(const Sprite& sprite, Vec2 drawnSize);
  SDL_Texture* GlyphTexture(char32_t codepoint, int pixelSize);
  void TrimCaches();

  SDL_Renderer* mRenderer;
  SDL_Surface* mSurface;  // owned when drawing to a surface
  std::map<std::tuple<std::string, int, int>, SDL_Texture*> mSprites;
  std::map<std::pair<char32_t, int>, SDL_Texture*> mGlyphs;
};

}  // namespace engine
