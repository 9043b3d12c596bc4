/*
 * Draws sprites and text through SDL, keeping rasterised images as textures, mostly on shared
 * atlas pages. A draw call looks up or makes its image's slot, maps its texture coordinates into
 * that slot and hands the vertices to the backdrop with the current clip; Flush then sends out
 * what is held back. Clear starts a frame and is where lost devices, overfull caches and glyphs
 * rendered ahead are dealt with, because held-back calls name textures that must outlive them.
 * Images that could not be made are remembered as slots without a page, so they are not tried
 * again at the next draw.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/OutlineGlyph.h"

namespace engine {
namespace {
constexpr int kMaxTextureSide = 4096;
constexpr size_t kMaxCachedSprites = 600;
constexpr size_t kMaxAtlasPages = 8;
constexpr int kAtlasSide = 1024;
constexpr int kMaxAtlasSprite = 256;  // larger sprites get a texture of their own
// Outline images have this many texels per glyph texel, so that filtering between their texels
// stays close to what the eight filtered copies give.
constexpr int kOutlineFine = 4;
// How often (in frames) the hidden parts of the scene are asked what they will draw.
constexpr unsigned kHiddenEvery = 600;
// Glyphs rendered ahead at the start of a frame, and at most kept (about 2 KB each).
constexpr int kGlyphsPerFrame = 4;
constexpr size_t kMaxReadyGlyphs = 2000;
// Opaque quads smaller than this hide too little to be worth checking every call against.
constexpr float kMinOccluderPixels = 64 * 64;

// Rasterised sizes step by a quarter octave, so that a tweened scale reuses a few textures.
int QuantiseSide(float pixels) {
  if (pixels <= 1) return 1;
  // 100 pixels is 26.6 quarter octaves, rounded up to 27, which gives a side of 108. The small
  // subtraction keeps an exact step such as 64 from being pushed to the next one by float error.
  const float steps = std::ceil(std::log2(pixels) * 4.f - 1e-4f);
  return std::clamp(static_cast<int>(std::ceil(std::exp2(steps / 4.f))), 1, kMaxTextureSide);
}

constexpr int kQuadIndices[6] = {0, 1, 2, 2, 3, 0};

// Two triangles over corners 0-1-2 and 2-3-0 (or 0-2-3), as DrawQuad and image fills give them.
bool IsQuad(int vertexCount, const int* indices, int indexCount) {
  if (vertexCount != 4 || indexCount != 6) return false;
  static constexpr int kFan[6] = {0, 1, 2, 0, 2, 3};
  return std::equal(indices, indices + 6, kQuadIndices) || std::equal(indices, indices + 6, kFan);
}

// Clamped first, since a value above 1 would wrap round in eight bits; 0.5 becomes 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

SDL_Surface* RenderGlyph(char32_t codepoint, int pixelSize) {
  TTF_Font* font = Font::Open(pixelSize);
  // White, so that the vertex colour alone decides the tint. The caller frees the surface.
  return font ? TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255}) : nullptr;
}

// Cuts `r` to the clip rectangle; false when nothing is left.
bool ClipTo(const ClipRect& clip, SDL_FRect& r) {
  if (!clip) return true;
  const float left = std::max(r.x, static_cast<float>(clip->x)),
              top = std::max(r.y, static_cast<float>(clip->y));
  const float right = std::min(r.x + r.w, static_cast<float>(clip->x + clip->width));
  const float bottom = std::min(r.y + r.h, static_cast<float>(clip->y + clip->height));
  if (right <= left || bottom <= top) return false;
  r = {left, top, right - left, bottom - top};
  return true;
}

bool IsBlank(char32_t c) { return c == U' ' || c == U'\n' || c == U'\r' || c == U'\t'; }

float Length(SDL_FPoint v) { return std::hypot(v.x, v.y); }

// A glyph quad whose sides run along x and y (scaled or mirrored, not turned).
bool IsUpright(const GlyphQuad& g) {
  const Vec2* k = g.corners;
  // Corners come out of float transforms, so a thousandth of a pixel still counts as level.
  auto same = [](float a, float b) { return std::fabs(a - b) <= 1e-3f; };
  return same(k[0].y, k[1].y) && same(k[3].y, k[2].y) && same(k[0].x, k[3].x) && same(k[1].x, k[2].x);
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window) {
  // SDL reads this hint when a texture is created, so it is set before there are any; "1" is
  // linear filtering.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    Log::Error(Cat("renderer: SDL_CreateRenderer failed: ", SDL_GetError()));
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForSurface(int width, int height) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!r) {
    Log::Error(Cat("renderer: software renderer failed: ", SDL_GetError()));
    // The software renderer does not own its surface: it is freed here on failure, and by the
    // destructor otherwise.
    if (surface) SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, surface));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : mRenderer(renderer), mSurface(surface), mBatch(renderer), mBackdrop(renderer, mBatch) {
  SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
  // The watch keeps `this`, so the object has to stay at one address until the destructor removes
  // it.
  SDL_AddEventWatch(&SdlRenderer::WatchEvent, this);
}

// May run on another thread or in the middle of a frame, so it just sets flags, which the next
// Clear acts on. SDL ignores the return value of a watch.
int SdlRenderer::WatchEvent(void* self, SDL_Event* event) {
  auto* r = static_cast<SdlRenderer*>(self);
  if (event->type == SDL_RENDER_TARGETS_RESET) r->mTargetsLost = true;
  if (event->type == SDL_RENDER_DEVICE_RESET) r->mDeviceLost = true;
  return 0;
}

// The watch goes first, so that no event reaches a half-destroyed object. Textures go before the
// renderer they belong to, and the surface last, as a software renderer draws into it. Glyphs
// rendered ahead are plain surfaces that ClearCaches does not touch, so they are freed separately.
SdlRenderer::~SdlRenderer() {
  SDL_DelEventWatch(&SdlRenderer::WatchEvent, this);
  for (auto& [key, surface] : mReadyGlyphs)
    if (surface) SDL_FreeSurface(surface);
  ClearCaches();
  mBackdrop.DropTexture();
  SDL_DestroyRenderer(mRenderer);
  if (mSurface) SDL_FreeSurface(mSurface);
}

int SdlRenderer::width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(mRenderer, &w, &h);
  return w;
}

int SdlRenderer::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(mRenderer, &w, &h);
  return h;
}

// Flushes before anything is dropped, since calls still held back refer to cached textures.
// Trimming also happens here and not in the draw calls, which would otherwise lose textures
// already used in the same frame.
void SdlRenderer::Clear(Color color) {
  Flush();
  // After a device reset every texture is gone. A targets reset spares the backdrop's plain
  // texture, but it is cheap to take again, so it goes too.
  if (mDeviceLost.exchange(false)) ClearCaches();
  if (mTargetsLost.exchange(false)) mBackdrop.Invalidate();
  TrimCaches();
  MakeQueuedGlyphs();
  ++mFrames;
  SDL_Color c = ToSdl(color);
  // The frame's background is opaque whatever alpha was asked for.
  c.a = 255;
  mBackdrop.BeginFrame(c, width(), height());
}

// True while the frame count is 2, 602, 1202 and so on; Clear advances the count.
bool SdlRenderer::WantsHidden() const { return mFrames % kHiddenEvery == 2; }

void SdlRenderer::Prepare(const Sprite& sprite, Vec2 drawnSize) {
  // Just the vector images are rasterised per size. The sides are rounded as in SpriteTexture, or
  // the baked image would be filed under a size that no draw looks up.
  if (sprite.path.extension() != ".svg") return;
  const int w = QuantiseSide(drawnSize.x), h = QuantiseSide(drawnSize.y);
  if (mSprites.find(SpriteKeyView{sprite.path.native(), w, h}) == mSprites.end())
    mBaker.Request(sprite.path.native(), w, h);
}

void SdlRenderer::PrepareGlyphs(const char32_t* codepoints, int count, int pixelSize) {
  if (pixelSize < 1) return;
  for (int i = 0; i < count && mReadyGlyphs.size() < kMaxReadyGlyphs; ++i) {
    const auto key = std::make_pair(codepoints[i], pixelSize);
    // A null entry in mReadyGlyphs marks a glyph as queued, so emplace fails for one that is
    // already waiting or ready, and it is not queued twice.
    if (IsBlank(key.first) || mGlyphs.count(key) || !mReadyGlyphs.emplace(key, nullptr).second) continue;
    mGlyphQueue.push_back(key);
  }
}

void SdlRenderer::MakeQueuedGlyphs() {
  for (int made = 0; made < kGlyphsPerFrame && !mGlyphQueue.empty();) {
    const auto key = mGlyphQueue.front();
    mGlyphQueue.pop_front();
    auto it = mReadyGlyphs.find(key);
    // Also skips a key that got into the queue a second time after the caches were cleared and is
    // already rendered. Skipped keys do not use up the frame's share.
    if (it == mReadyGlyphs.end() || it->second) continue;  // drawn meanwhile
    it->second = RenderGlyph(key.first, key.second);
    // A failed glyph loses its mark, so a later PrepareGlyphs may ask for it again; it still
    // counts towards this frame's work.
    if (!it->second) mReadyGlyphs.erase(it);
    ++made;
  }
}

void SdlRenderer::TrimCaches() {
  // The atlas cannot free single images, so everything goes at once and is made again as it is
  // drawn.
  if (mSprites.size() > kMaxCachedSprites || mAtlasPages.size() > kMaxAtlasPages) ClearCaches();
}

// Textures and the maps naming them go together, because slots hold bare texture pointers.
// mReadyGlyphs stays: its surfaces do not depend on the device.
void SdlRenderer::ClearCaches() {
  mBackdrop.Invalidate();  // its calls name textures that go now
  for (SDL_Texture* t : mOwnTextures) SDL_DestroyTexture(t);
  for (AtlasPage& page : mAtlasPages) SDL_DestroyTexture(page.texture);
  mOwnTextures.clear();
  mAtlasPages.clear();
  mSprites.clear();
  mGlyphs.clear();
  mOutlines.clear();
}

void SdlRenderer::SetClipRect(const PixelRect* clip) {
  // Copied, so the caller's rectangle need not outlive the call. It is passed along with each
  // later draw and does not affect those already added.
  if (clip)
    mClip = *clip;
  else
    mClip.reset();
}

void SdlRenderer::Flush() {
  // The backdrop is built on the batch, so it is resolved before the batch is sent out.
  mBackdrop.Resolve();
  mBatch.Flush();
  mBatch.ForgetClip();  // whoever draws next may set their own
}

const SdlRenderer::GlyphSlot* SdlRenderer::SpriteTexture(const Sprite& sprite, Vec2 drawnSize) {
  const bool vector = sprite.path.extension() == ".svg";
  // Bitmaps are filed under size 0 x 0: one texture serves whatever size they are drawn at.
  const int w = vector ? QuantiseSide(drawnSize.x) : 0, h = vector ? QuantiseSide(drawnSize.y) : 0;
  if (auto it = mSprites.find(SpriteKeyView{sprite.path.native(), w, h}); it != mSprites.end())
    return it->second.page ? &it->second : nullptr;
  GlyphSlot slot;
  // An image baked ahead is used if there is one; otherwise the sprite is rasterised now, within
  // the draw. Either way the surface is freed below.
  SDL_Surface* s = vector ? mBaker.Take(sprite.path.native(), w, h) : nullptr;
  if (!s) s = RasteriseSprite(sprite.path, std::max(w, 1), std::max(h, 1));
  if (s) {
    // A small sprite that the atlas cannot take falls through to a texture of its own.
    if (s->w <= kMaxAtlasSprite && s->h <= kMaxAtlasSprite && PlaceInAtlas(s, slot)) {
      // Half a texel in from each edge: filtering never reaches the neighbours on the page.
      const float inset = 0.5f / kAtlasSide;
      slot.u0 += inset;
      slot.v0 += inset;
      slot.u1 -= inset;
      slot.v1 -= inset;
    } else if (SDL_Texture* texture = SDL_CreateTextureFromSurface(mRenderer, s)) {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      mOwnTextures.push_back(texture);
      slot = {texture, 0, 0, 1, 1, {}, {}};
      // The ink and opaque searches read 32-bit ARGB pixels. If the conversion fails the slot
      // keeps its default boxes: all of it may be ink and none of it counts as opaque.
      if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0)) {
        slot.ink = FindInk(argb, 0, 0, s->w, s->h);
        slot.opaque = FindOpaque(argb, 0, 0, s->w, s->h);
        SDL_FreeSurface(argb);
      }
    }
    SDL_FreeSurface(s);
  }
  if (!slot.page) Log::Warn(Cat("renderer: cannot draw ", sprite.path.string(), ": ", SDL_GetError()));
  // Stored even without a page, so a broken sprite is logged once and not at each draw, until the
  // caches are cleared.
  auto& stored = mSprites[SpriteKey{sprite.path.native(), w, h}] = slot;
  return stored.page ? &stored : nullptr;
}

// Packs images left to right on shelves as high as their tallest image, on the last page alone;
// earlier pages are not searched for room. `slot` is written only on success, so a slot without a
// page means failure.
bool SdlRenderer::PlaceInAtlas(SDL_Surface* image, GlyphSlot& slot) {
  const int w = image->w + 1, h = image->h + 1;  // one pixel of gap against bleeding
  if (w > kAtlasSide || h > kAtlasSide) return false;
  AtlasPage* page = mAtlasPages.empty() ? nullptr : &mAtlasPages.back();
  // A 100 pixel wide image needs 101, so with shelfX at 950 it starts a new shelf below the
  // current one.
  if (page && page->shelfX + w > kAtlasSide) {
    page->shelfX = 0;
    page->shelfY += page->shelfHeight;
    page->shelfHeight = 0;
  }
  if (!page || page->shelfY + h > kAtlasSide) {
    SDL_Texture* t = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       kAtlasSide, kAtlasSide);
    if (!t) return false;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // A new texture's contents are undefined, and the gaps between images must read as transparent
    // when filtering reaches them.
    std::vector<Uint32> clear(static_cast<size_t>(kAtlasSide) * kAtlasSide, 0);
    SDL_UpdateTexture(t, nullptr, clear.data(), kAtlasSide * 4);
    mAtlasPages.push_back({t});
    page = &mAtlasPages.back();
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return false;
  const SDL_Rect at{page->shelfX, page->shelfY, image->w, image->h};
  SDL_UpdateTexture(page->texture, &at, argb->pixels, argb->pitch);
  // The position on the page and the page's size go into both searches, so their boxes are in the
  // same coordinates as u0 to v1.
  slot = {page->texture,
          static_cast<float>(at.x) / kAtlasSide,
          static_cast<float>(at.y) / kAtlasSide,
          static_cast<float>(at.x + at.w) / kAtlasSide,
          static_cast<float>(at.y + at.h) / kAtlasSide,
          FindInk(argb, at.x, at.y, kAtlasSide, kAtlasSide),
          FindOpaque(argb, at.x, at.y, kAtlasSide, kAtlasSide)};
  SDL_FreeSurface(argb);
  page->shelfX += w;
  page->shelfHeight = std::max(page->shelfHeight, h);
  return true;
}

const SdlRenderer::GlyphSlot* SdlRenderer::Glyph(char32_t codepoint, int pixelSize) {
  auto key = std::make_pair(codepoint, pixelSize);
  if (auto it = mGlyphs.find(key); it != mGlyphs.end()) return it->second.page ? &it->second : nullptr;
  GlyphSlot slot;
  SDL_Surface* s = nullptr;
  if (auto ready = mReadyGlyphs.find(key); ready != mReadyGlyphs.end()) {
    s = ready->second;
    // Takes over the surface. When the glyph is still queued the entry is null; removing it makes
    // MakeQueuedGlyphs pass over the key, and the glyph is rendered here instead.
    mReadyGlyphs.erase(ready);
    if (s) ++mGlyphsTaken;
  }
  if (!s) s = RenderGlyph(codepoint, pixelSize);
  if (s) {
    // If it does not fit, the slot stays without a page and the glyph is skipped from then on.
    PlaceInAtlas(s, slot);
    SDL_FreeSurface(s);
  }
  auto& stored = mGlyphs[key] = slot;
  return stored.page ? &stored : nullptr;
}

const SdlRenderer::GlyphSlot* SdlRenderer::OutlineGlyph(char32_t codepoint, int pixelSize, int dx64, int dy64,
                                                        Uint8 alpha) {
  // The offsets are whole 64ths of a texel, so that nearly equal ones share an image. Alpha is
  // part of the key because it is blended into the image; the colour is not, as it comes from the
  // vertices.
  const auto key = std::make_tuple(codepoint, pixelSize, dx64, dy64, alpha);
  if (auto it = mOutlines.find(key); it != mOutlines.end()) return it->second.page ? &it->second : nullptr;
  GlyphSlot slot;
  if (SDL_Surface* glyph = RenderGlyph(codepoint, pixelSize)) {
    // ComposeOutline reads the pixels as 32-bit words with alpha on top.
    if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_ARGB8888, 0)) {
      if (SDL_Surface* outline =
              ComposeOutline(argb, static_cast<float>(dx64) / 64.f, static_cast<float>(dy64) / 64.f,
                             static_cast<float>(alpha) / 255.f, kOutlineFine)) {
        PlaceInAtlas(outline, slot);
        SDL_FreeSurface(outline);
      }
      SDL_FreeSurface(argb);
    }
    SDL_FreeSurface(glyph);
  }
  auto& stored = mOutlines[key] = slot;
  return stored.page ? &stored : nullptr;
}

void SdlRenderer::DrawTriangles(const Sprite* sprite, Vec2 drawnSize, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount) {
  static const GlyphSlot kUntextured{nullptr, 0, 0, 1, 1, {}, {}};
  const GlyphSlot* slot = &kUntextured;
  if (sprite) {
    slot = SpriteTexture(*sprite, drawnSize);
    if (!slot) return;
  }
  const float du = slot->u1 - slot->u0, dv = slot->v1 - slot->v0;
  auto convert = [&](const Vertex& v) -> SDL_Vertex {
    // Sprite coordinates 0..1 become the slot's part of its page: 0.5 in a slot from 0.25 to 0.5
    // gives 0.375.
    return {{v.position.x, v.position.y}, ToSdl(v.color), {slot->u0 + v.uv.x * du, slot->v0 + v.uv.y * dv}};
  };
  // Textured quads can be cut to their ink and may hide what lies below; other shapes and flat
  // colour go through unchanged.
  if (sprite && IsQuad(vertexCount, indices, indexCount)) {
    const SDL_Vertex quad[4] = {convert(vertices[0]), convert(vertices[1]), convert(vertices[2]),
                                convert(vertices[3])};
    AddQuad(*slot, quad, indices);
    return;
  }
  // Add gives room for the vertices, which are filled in before Commit.
  SDL_Vertex* v = mBackdrop.Add(slot->page, mClip, vertexCount, indices, indexCount);
  for (int i = 0; i < vertexCount; ++i) v[i] = convert(vertices[i]);
  mBackdrop.Commit();
}

void SdlRenderer::AddQuad(const GlyphSlot& slot, const SDL_Vertex quad[4], const int* indices) {
  if (slot.ink.empty) return;
  SDL_Vertex cut[4];
  // `cut` is set only when this is true, hence the choice between the two arrays below.
  const bool cutDown = CutToInk(quad, slot.ink, cut);
  SDL_Vertex* v = mBackdrop.Add(slot.page, mClip, 4, indices, 6);
  std::copy(cutDown ? cut : quad, (cutDown ? cut : quad) + 4, v);
  SDL_FRect opaque;
  // Measured on the whole quad, as the opaque box is found independently of the ink. Clipped
  // first, because pixels outside the clip are not drawn and hide nothing; 100 x 40 pixels left
  // over is 4000, below the limit of 4096.
  if (!OpaqueRect(quad, slot.opaque, opaque) || !ClipTo(mClip, opaque) ||
      opaque.w * opaque.h < kMinOccluderPixels) {
    mBackdrop.Commit();
    return;
  }
  mBackdrop.Commit(&opaque);
}

void SdlRenderer::DrawGlyphs(const GlyphQuad* glyphs, int count, int pixelSize, Color color) {
  if (pixelSize < 1 || color.a <= 0) return;
  const SDL_Color c = ToSdl(color);
  for (int g = 0; g < count; ++g) {
    const char32_t cp = glyphs[g].codepoint;
    if (IsBlank(cp)) continue;
    const GlyphSlot* slot = Glyph(cp, pixelSize);
    if (!slot) continue;
    const Vec2* k = glyphs[g].corners;
    const SDL_Vertex quad[4] = {{{k[0].x, k[0].y}, c, {slot->u0, slot->v0}},
                                {{k[1].x, k[1].y}, c, {slot->u1, slot->v0}},
                                {{k[2].x, k[2].y}, c, {slot->u1, slot->v1}},
                                {{k[3].x, k[3].y}, c, {slot->u0, slot->v1}}};
    AddQuad(*slot, quad, kQuadIndices);
  }
}

// Draws each outline as one quad with an image of the eight copies already combined, slightly
// larger than the glyph's own quad, and then the glyphs on top.
void SdlRenderer::DrawOutlinedGlyphs(const GlyphQuad* glyphs, int count, int pixelSize, Color color,
                                     Color outline, float offset) {
  if (pixelSize < 1 || color.a <= 0) return;
  const SDL_Color line = ToSdl(outline);
  // A single turned glyph or a translucent text colour sends the whole run to the eight-copy
  // version, which comes back through DrawGlyphs below.
  if (ToSdl(color).a != 255 || !std::all_of(glyphs, glyphs + count, IsUpright)) {
    Renderer::DrawOutlinedGlyphs(glyphs, count, pixelSize, color, outline, offset);
    return;
  }
  const SDL_Color c{line.r, line.g, line.b, 255};  // the alpha is in the outline image
  // A fully transparent outline skips the loop, but the glyphs themselves are still drawn.
  for (int g = 0; line.a > 0 && g < count; ++g) {
    const char32_t cp = glyphs[g].codepoint;
    if (IsBlank(cp)) continue;
    const GlyphSlot* glyph = Glyph(cp, pixelSize);
    if (!glyph) continue;
    // The quad's sides per texel of the glyph; the offset in texels follows from them.
    const Vec2* k = glyphs[g].corners;
    // The glyph's size in texels, recovered from its slot; rounding removes the float error of the
    // division by the page side.
    const float w = std::round((glyph->u1 - glyph->u0) * kAtlasSide),
                h = std::round((glyph->v1 - glyph->v0) * kAtlasSide);
    const SDL_FPoint across{(k[1].x - k[0].x) / w, (k[1].y - k[0].y) / w};
    const SDL_FPoint down{(k[3].x - k[0].x) / h, (k[3].y - k[0].y) / h};
    // A quad collapsed along one side would make the divisions below blow up.
    if (Length(across) < 1e-4f || Length(down) < 1e-4f) continue;
    // A glyph 20 texels wide drawn 30 pixels wide has 1.5 pixels per texel, so an offset of 3
    // pixels is 2 texels, or 128.
    const int dx64 = static_cast<int>(std::lround(offset / Length(across) * 64.f));
    const int dy64 = static_cast<int>(std::lround(offset / Length(down) * 64.f));
    const GlyphSlot* slot = OutlineGlyph(cp, pixelSize, dx64, dy64, line.a);
    if (!slot) continue;
    // Must be the padding ComposeOutline used, or the outline would be scaled against its glyph.
    // With both offsets at 2 texels it is 3, or 4.5 pixels at 1.5 pixels per texel.
    const float pad =
        static_cast<float>(OutlinePad(static_cast<float>(dx64) / 64.f, static_cast<float>(dy64) / 64.f));
    // Moves a corner outwards along the quad's own sides, so mirrored glyphs grow outwards as
    // well.
    auto at = [&](int corner, float u, float v) -> SDL_FPoint {
      return {k[corner].x + (across.x * u + down.x * v) * pad,
              k[corner].y + (across.y * u + down.y * v) * pad};
    };
    const SDL_Vertex quad[4] = {{at(0, -1, -1), c, {slot->u0, slot->v0}},
                                {at(1, 1, -1), c, {slot->u1, slot->v0}},
                                {at(2, 1, 1), c, {slot->u1, slot->v1}},
                                {at(3, -1, 1), c, {slot->u0, slot->v1}}};
    AddQuad(*slot, quad, kQuadIndices);
  }
  DrawGlyphs(glyphs, count, pixelSize, color);
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& file) {
  // Draws still held back would be missing from the picture. Has to come before Present, after
  // which SDL does not promise the frame's contents.
  Flush();
  const int w = width(), h = height();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  // The steps stop at the first failure, so neither reading nor saving sees a null surface.
  bool ok =
      shot &&
      SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_ABGR8888, shot->pixels, shot->pitch) == 0 &&
      IMG_SavePNG(shot, file.c_str()) == 0;
  if (!ok) Log::Error(Cat("screenshot: cannot write ", file.string(), ": ", SDL_GetError()));
  if (shot) SDL_FreeSurface(shot);
  return ok;
}

void SdlRenderer::Present() {
  Flush();
  SDL_RenderPresent(mRenderer);
}

}  // namespace engine
