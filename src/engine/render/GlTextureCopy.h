#pragma once
// Copies a texture of SDL's OpenGL renderer 1:1 onto the window with glBlitFramebuffer: the same
// texels as SDL's textured quad, but drawn by the driver's own blit, which a software rasteriser
// shades more cheaply than SDL's shader (no colour to interpolate and multiply, no filtering). Only
// for SDL's "opengl" renderer drawing to the window; SDL's own GL state is left as it was found.
#include <SDL.h>

#include <memory>

namespace engine {

class GlTextureCopy {
 public:
  // Null when `renderer` is not SDL's OpenGL renderer or the driver lacks framebuffer blits.
  static std::unique_ptr<GlTextureCopy> For(SDL_Renderer* renderer);
  ~GlTextureCopy();
  GlTextureCopy(const GlTextureCopy&) = delete;
  GlTextureCopy& operator=(const GlTextureCopy&) = delete;

  // Reads from `texture` (w x h texels) from now on; false when the driver cannot.
  bool Attach(SDL_Texture* texture, int w, int h);
  // Stops reading from the texture (before it is destroyed).
  void Detach();
  // Draws the whole texture over the whole window; false (nothing drawn) when it cannot.
  bool CopyToWindow();

 private:
  struct Gl;
  GlTextureCopy(SDL_Renderer* renderer, std::unique_ptr<Gl> gl);
  bool MakeCurrent();

  SDL_Renderer* mRenderer;
  std::unique_ptr<Gl> mGl;
  SDL_Window* mWindow = nullptr;
  SDL_GLContext mContext = nullptr;
  unsigned mFramebuffer = 0;
  int mWidth = 0, mHeight = 0;
};

}  // namespace engine
