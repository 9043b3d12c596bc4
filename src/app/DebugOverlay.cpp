/*
 * Shows a Dear ImGui window over the game and decides which SDL events the game must not see.
 * HandleEvent judges presses against the window rectangle that the last Draw stored in mCapture,
 * so each visible frame refreshes what the next events are tested with. While hidden, nothing is
 * drawn and ImGui gets no events.
 */
#include "app/DebugOverlay.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/debug/DebugMenu.h"

namespace app {

DebugOverlay::DebugOverlay(SDL_Window* window, SDL_Renderer* renderer) : mWindow(window) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;  // nothing written next to the program
  ImGui::StyleColorsDark();
  ImGui_ImplSDL2_InitForSDLRenderer(window);
  ImGui_ImplSDLRenderer_Init(renderer);
}

DebugOverlay::~DebugOverlay() {
  // The reverse of the constructor's order: both backends keep their data in the ImGui context, so
  // it goes last.
  ImGui_ImplSDLRenderer_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool DebugOverlay::HandleEvent(const SDL_Event& e) {
  if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F1 && !e.key.repeat) {
    mVisible = !mVisible;
    // Draw stops updating the rectangle once hidden, so the old one would go on taking presses.
    // Presses already held stay held, and their releases are still taken.
    if (!mVisible) mCapture.SetWindows({});
    return true;
  }
  if (mVisible) ImGui_ImplSDL2_ProcessEvent(&e);
  const ImGuiIO& io = ImGui::GetIO();
  const bool wantsMouse = mVisible && io.WantCaptureMouse;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Buttons get negative ids to keep them apart from finger ids: left (1) becomes -2, right
      // (3) becomes -4. Mouse presses that SDL makes from touches are skipped, as the finger event
      // handles them.
      return e.button.which != SDL_TOUCH_MOUSEID &&
             mCapture.TakePress(-1 - e.button.button,
                                {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}, wantsMouse);
    case SDL_MOUSEBUTTONUP:
      return mCapture.TakeRelease(-1 - e.button.button);
    case SDL_FINGERDOWN: {
      int w = 0, h = 0;
      SDL_GetWindowSize(mWindow, &w, &h);
      // Finger positions run from 0 to 1, so they are scaled to window points to match the stored
      // rectangle.
      return mCapture.TakePress(static_cast<int>(e.tfinger.fingerId), {e.tfinger.x * w, e.tfinger.y * h},
                                false);
    }
    case SDL_FINGERUP:
      return mCapture.TakeRelease(static_cast<int>(e.tfinger.fingerId));
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
      return wantsMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
      return mVisible && io.WantCaptureKeyboard;
    default:
      return false;
  }
}

void DebugOverlay::Draw() {
  if (!mVisible) return;
  ImGui_ImplSDLRenderer_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  ImGui::SetNextWindowPos({10, 10}, ImGuiCond_FirstUseEver);
  ImGui::Begin("Debug (F1)", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
  const ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
  mCapture.SetWindows({{{pos.x, pos.y}, {pos.x + size.x, pos.y + size.y}}});
  ImGui::Text("%.0f fps  time scale %.1f", ImGui::GetIO().Framerate, engine::Time::timeScale);
  if (engine::Scene* scene = engine::Scene::Current()) ImGui::Text("%zu objects", scene->objectCount());
  ImGui::Separator();
  for (const std::string& label : engine::DebugMenu::Labels())
    if (ImGui::Button(label.c_str())) engine::DebugMenu::Run(label);
  ImGui::End();
  ImGui::Render();
  ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace app
