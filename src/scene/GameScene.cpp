/*
 * Assembles the whole scene in a single call, in an order that the steps depend on: input,
 * managers, decorations, canvases, and then what goes into the canvases. The pointers returned by
 * BuildCanvases serve as parents for the board, panel and ad builders. One AwakeBatch spans the
 * entire build.
 */
#include "scene/GameScene.h"

#include "common/SoundEffectManager.h"
#include "common/ThemeManager.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "player/PlayerManager.h"
#include "pots/SkillManager.h"
#include "scene/AdScene.h"
#include "scene/AdSkillScene.h"
#include "scene/BoardScene.h"
#include "scene/CanvasScene.h"
#include "scene/PanelScene.h"
#include "scene/SpinScene.h"
#include "services/NativeUtilManager.h"
#include "ui/SaveStatusTip.h"
#include "ui/ScreenControllers.h"

namespace scene {

void BuildGameScene(engine::Scene& s) {
  engine::AwakeBatch batch(s);
  // Input first, so that the UI events see this frame's input.
  s.GetOrCreateSystem<engine::InputSystem>();
  s.GetOrCreateSystem<engine::EventSystem>();
  // Managers, in creation order: the player manager comes before everything that reads it.
  s.CreateGameObject("PlayerManager").AddComponent<PlayerManager>();
  s.CreateGameObject("SkillManager").AddComponent<SkillManager>();
  // Has to precede the builders that load images: BuildDecorations, for one, uses
  // ThemeManager::Instance() directly.
  s.CreateGameObject(ThemeManager::OBJECT_NAME).AddComponent<ThemeManager>();
  s.CreateGameObject("NativeUtilManager").AddComponent<NativeUtilManager>();
  SoundEffectManager::Build(s);
  BuildDecorations(s);
  GameCanvases canvases = BuildCanvases(s);
  // Board, ad-skill widget and surface spin all go under the board canvas, in this order.
  BuildBoard(s, *canvases.board);
  BuildAdSkillWidget(*canvases.board);
  BuildSurfaceSpin(*canvases.board);
  BuildPanels(*canvases.ui);
  BuildAdService(s, *canvases.ad);
  // Created after the canvases are filled, so the objects built above are in the scene by then.
  s.CreateGameObject("StartController").AddComponent<StartController>();
  s.CreateGameObject(SaveStatusTip::OBJECT_NAME).AddComponent<SaveStatusTip>();
}

}  // namespace scene
