#include "app/DebugOverlay.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/debug/DebugMenu.h"

namespace app {

DebugOverlay::DebugOverlay(SDL_Window* window, SDL_Renderer* renderer) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;  // nothing written next to the program
  ImGui::StyleColorsDark();
  ImGui_ImplSDL2_InitForSDLRenderer(window);
  ImGui_ImplSDLRenderer_Init(renderer);
}

DebugOverlay::~DebugOverlay() {
  ImGui_ImplSDLRenderer_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool DebugOverlay::HandleEvent(const SDL_Event& e) {
  if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F1 && !e.key.repeat) {
    mVisible = !mVisible;
    return true;
  }
  if (!mVisible) return false;
  ImGui_ImplSDL2_ProcessEvent(&e);
  const ImGuiIO& io = ImGui::GetIO();
  const bool pointer = e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP ||
                       e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEWHEEL;
  const bool keys = e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_TEXTINPUT;
  return (pointer && io.WantCaptureMouse) || (keys && io.WantCaptureKeyboard);
}

void DebugOverlay::Draw() {
  if (!mVisible) return;
  ImGui_ImplSDLRenderer_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  ImGui::SetNextWindowPos({10, 10}, ImGuiCond_FirstUseEver);
  ImGui::Begin("Debug (F1)", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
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
