#pragma once
// The drawing back end. Coordinates are output pixels with the origin at the top left, y down;
// DrawContext converts from the engine's screen coordinates (bottom left, y up).
#include <filesystem>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

struct Vertex {
  Vec2 position;  // output pixels
  Color color;
  Vec2 uv;  // 0..1 over the sprite
};

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

// One character to draw: the glyph fills the quad given by its four corners (top left, top right,
// bottom right, bottom left).
struct GlyphQuad {
  char32_t codepoint = 0;
  Vec2 corners[4];
};

// A diagonal copy of an outline is this share of the outline's offset away along each axis.
inline constexpr float kOutlineDiagonal = 0.7071f;

class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual int width() const = 0;
  virtual int height() const = 0;

  virtual void Clear(Color color) = 0;
  // Triangles of `sprite` (null: flat colour). `drawnSize` is the sprite's size on screen in pixels,
  // the size it is rasterised at.
  virtual void DrawTriangles(const Sprite* sprite, Vec2 drawnSize, const Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount) = 0;
  // Glyphs of the default font rendered `pixelSize` pixels high.
  virtual void DrawGlyphs(const GlyphQuad* glyphs, int count, int pixelSize, Color color) = 0;
  // The same glyphs over an outline: eight copies of each in `outline`, `offset` pixels away
  // (left, right, up, down and the diagonals at the same distance). All the outlines go first, so
  // that no neighbour's outline covers a glyph.
  virtual void DrawOutlinedGlyphs(const GlyphQuad* glyphs, int count, int pixelSize, Color color,
                                  Color outline, float offset);
  // Whether the frame should, after its draws, tell Prepare what the hidden parts of the scene
  // would draw once shown.
  virtual bool WantsHidden() const { return false; }
  // Makes ready, away from the frames, what drawing `sprite` at `drawnSize` would need; draws
  // nothing and changes nothing that is drawn.
  virtual void Prepare(const Sprite& sprite, Vec2 drawnSize) {
    (void)sprite;
    (void)drawnSize;
  }
  // The same for glyphs of the default font at `pixelSize`.
  virtual void PrepareGlyphs(const char32_t* codepoints, int count, int pixelSize) {
    (void)codepoints;
    (void)count;
    (void)pixelSize;
  }
  // Limits what is drawn from now on to a pixel rectangle (x, y: its top left); null lifts the limit.
  virtual void SetClipRect(const PixelRect* clip) { (void)clip; }
  // Writes the frame drawn so far as PNG; false (with a log line) when it cannot.
  virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
  virtual void Present() = 0;

  // Four corners (top left, top right, bottom right, bottom left) with the sprite's uv rectangle.
  void DrawQuad(const Sprite* sprite, Vec2 drawnSize, const Vec2 corners[4], Color color, Vec2 uvMin = {0, 0},
                Vec2 uvMax = {1, 1});
};

// Draws nothing and counts what it was asked to draw (headless runs, tests).
class NullRenderer : public Renderer {
 public:
  NullRenderer(int width = 540, int height = 960) : mWidth(width), mHeight(height) {}
  int width() const override { return mWidth; }
  int height() const override { return mHeight; }
  void Clear(Color) override { triangles = glyphs = 0; }
  void DrawTriangles(const Sprite*, Vec2, const Vertex*, int, const int*, int indexCount) override {
    triangles += indexCount / 3;
  }
  void DrawGlyphs(const GlyphQuad*, int count, int, Color) override { glyphs += count; }
  bool SaveScreenshot(const std::filesystem::path&) override { return false; }
  void Present() override {}

  int triangles = 0;
  int glyphs = 0;

 private:
  int mWidth, mHeight;
};

}  // namespace engine
