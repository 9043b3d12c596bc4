/*
 * Wraps the GL name of an SDL texture in a read framebuffer and blits it onto the window. For
 * yields an object only for the OpenGL renderer with all entry points found; Attach then prepares
 * one texture, and CopyToWindow can run until Detach. SDL tracks its own GL state, so each step
 * saves the bindings it changes and puts them back. CopyToWindow checks its conditions before it
 * draws, so that the caller can fall back to another way of copying.
 */
#include "engine/render/GlTextureCopy.h"

#include <SDL_opengl.h>

#include <cstring>
#include <type_traits>

namespace engine {

// The entry points are looked up at run time; they may be called only after Load has returned
// true.
struct GlTextureCopy::Gl {
  PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
  PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
  PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
  PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
  PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;
  void(APIENTRY* getIntegerv)(GLenum, GLint*) = nullptr;
  GLboolean(APIENTRY* isEnabled)(GLenum) = nullptr;
  void(APIENTRY* enable)(GLenum) = nullptr;
  void(APIENTRY* disable)(GLenum) = nullptr;
  GLenum(APIENTRY* getError)() = nullptr;

  // Stops at the first name that is not found, leaving the later pointers null.
  bool Load() {
    auto get = [](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_GL_GetProcAddress(name));
      return fn != nullptr;
    };
    return get(genFramebuffers, "glGenFramebuffers") && get(deleteFramebuffers, "glDeleteFramebuffers") &&
           get(bindFramebuffer, "glBindFramebuffer") && get(framebufferTexture2D, "glFramebufferTexture2D") &&
           get(checkFramebufferStatus, "glCheckFramebufferStatus") &&
           get(blitFramebuffer, "glBlitFramebuffer") && get(getIntegerv, "glGetIntegerv") &&
           get(isEnabled, "glIsEnabled") && get(enable, "glEnable") && get(disable, "glDisable") &&
           get(getError, "glGetError");
  }
};

std::unique_ptr<GlTextureCopy> GlTextureCopy::For(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0)
    return nullptr;
  auto gl = std::make_unique<Gl>();
  if (!gl->Load()) return nullptr;
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<GlTextureCopy>(new GlTextureCopy(renderer, std::move(gl)));
}

GlTextureCopy::GlTextureCopy(SDL_Renderer* renderer, std::unique_ptr<Gl> gl)
    : mRenderer(renderer), mGl(std::move(gl)) {}

// Defined here because destroying mGl needs the complete Gl type, which the header only declares.
GlTextureCopy::~GlTextureCopy() { Detach(); }

bool GlTextureCopy::MakeCurrent() {
  if (!mContext) return false;
  return SDL_GL_GetCurrentContext() == mContext || SDL_GL_MakeCurrent(mWindow, mContext) == 0;
}

// The old framebuffer goes first, so after a failure nothing is attached and CopyToWindow refuses.
bool GlTextureCopy::Attach(SDL_Texture* texture, int w, int h) {
  Detach();
  // Binding through SDL makes its context current and names the texture.
  if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return false;
  GLint name = 0, target = 0, read = 0;
  // Has to be read between bind and unbind, while the texture is the one bound.
  mGl->getIntegerv(GL_TEXTURE_BINDING_2D, &name);
  SDL_GL_UnbindTexture(texture);
  mWindow = SDL_RenderGetWindow(mRenderer);
  mContext = SDL_GL_GetCurrentContext();
  mGl->getIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  mGl->getIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  if (name == 0 || !mWindow || !mContext) return false;
  GLuint framebuffer = 0;
  mGl->genFramebuffers(1, &framebuffer);
  mGl->bindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  mGl->framebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                            static_cast<GLuint>(name), 0);
  const bool complete = mGl->checkFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // Put back before the result is looked at, so that both outcomes leave SDL's binding as it was.
  mGl->bindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
  if (!complete) {
    mGl->deleteFramebuffers(1, &framebuffer);
    return false;
  }
  mFramebuffer = framebuffer;
  mWidth = w;
  mHeight = h;
  return true;
}

// The name is forgotten even if the context cannot be made current, so a second Detach does
// nothing.
void GlTextureCopy::Detach() {
  if (mFramebuffer && MakeCurrent()) {
    const GLuint framebuffer = mFramebuffer;
    mGl->deleteFramebuffers(1, &framebuffer);
  }
  mFramebuffer = 0;
}

bool GlTextureCopy::CopyToWindow() {
  // SDL draws into the window only without a target of its own; what it has queued goes first.
  if (!mFramebuffer || SDL_GetRenderTarget(mRenderer) || SDL_RenderFlush(mRenderer) != 0 || !MakeCurrent())
    return false;
  GLint draw = 0, read = 0;
  mGl->getIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
  // Framebuffer 0 is the window's; with another one bound the blit would land there.
  if (draw != 0) return false;
  mGl->getIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  // A blit obeys the scissor test, so a clip rectangle set by SDL would cut the copy.
  const bool scissor = mGl->isEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  for (int i = 0; i < 16 && mGl->getError() != GL_NO_ERROR; ++i) {
  }  // errors of earlier calls are not the blit's (bounded: a lost context may repeat one)
  if (scissor) mGl->disable(GL_SCISSOR_TEST);
  // Only the read side is bound, so the draw side stays the window. Source and destination are
  // equal in size, so nothing is scaled; the destination's y runs from mHeight down to 0, which
  // puts texture row 0 of 720 into window row 719, counted from the bottom.
  mGl->bindFramebuffer(GL_READ_FRAMEBUFFER, mFramebuffer);
  // The texture's first row is the top one, the window's the bottom one.
  mGl->blitFramebuffer(0, 0, mWidth, mHeight, 0, mHeight, mWidth, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  mGl->bindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
  if (scissor) mGl->enable(GL_SCISSOR_TEST);
  return mGl->getError() == GL_NO_ERROR;
}

}  // namespace engine
