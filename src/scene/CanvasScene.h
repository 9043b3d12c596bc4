#pragma once
// The five canvases in their draw order, the canvas registry, the toast and the screen adapter's
// decorations.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scene {

struct GameCanvases {
  engine::GameObject* ui;     // the panels
  engine::GameObject* board;  // the board and its HUD
  engine::GameObject* tip;    // the toast
  engine::GameObject* menu;   // the menu button row over the board
  engine::GameObject* ad;     // full-screen ads
};

// Draw orders: decorations behind (sky 0, tree 16) < board 20 < menu 22 < decorations in front
// (25, 45) < panels 50 < toast 60 < ads 70.
GameCanvases BuildCanvases(engine::Scene& scene);
void BuildDecorations(engine::Scene& scene);

}  // namespace scene
