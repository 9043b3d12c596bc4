#pragma once
// The screen adapter: the sky and chain at the top and the tree at the bottom that frame the
// board, shown or hidden one by one, and moved in front of the content while a pausing panel is
// open. It also fits the frame to the window: the board's 1080 x 1920 always fits inside (the
// canvases and the world camera see to that); on screens taller than 9:16 the background sky
// grows, the cloud band stays at the top of the screen and the ground reaches down to its bottom.
#include "common/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

enum AdapterUIType { AdapterUITypeSky = 0, AdapterUITypeChain = 1, AdapterUITypeTree = 2 };

class AdapterController : public engine::Component, public SceneSingleton<AdapterController> {
 public:
  static constexpr const char* BACKGROUND_NAME = "bg_sky";
  static constexpr const char* SKY_NAME = "top_sky";
  static constexpr const char* CHAIN_NAME = "top_chain";
  static constexpr const char* TREE_NAME = "bottom_tree";
  static constexpr const char* GROUND_NAME = "ground";  // the tree's child
  static constexpr const char* TREE_FRONT_IMAGE = "tree_front";
  static constexpr const char* TREE_BACK_IMAGE = "tree_back";
  static constexpr const char* GROUND_FRONT_IMAGE = "ground_front";
  static constexpr const char* GROUND_BACK_IMAGE = "ground_back";
  static constexpr int SKY_ORDER_FRONT = 25, SKY_ORDER_BACK = 0;
  static constexpr int TREE_ORDER_FRONT = 45, TREE_ORDER_BACK = 16;
  // Places on the reference screen, in board units from its centre.
  static constexpr float SKY_Y = 960 - 150;  // the 300-unit cloud band at the top edge
  static constexpr float TREE_Y = -960 + 200;
  static constexpr float TREE_HALF_HEIGHT = 200;
  static constexpr float GROUND_HEIGHT = 100;  // of the ground picture

  engine::Ref<engine::GameObject> top_sky, top_chain, bottom_tree;

  void Awake() override {
    SetInstance();
    SetUpdatingOnInputOnly(true);  // it fits the frame when the screen changes size
  }
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Show(int name);
  void Hide(int name);
  void BringMiddleToFront();
  void BringMiddleToBack();

  // Lays the frame out for a screen of this size (pixels).
  void Fit(engine::Vec2 screen);

 private:
  engine::GameObject* Decoration(int name) const;
  void Arrange(int skyOrder, int treeOrder, const char* treeImage, const char* groundImage);

  engine::Ref<engine::GameObject> mBackground, mGround;
  engine::Vec2 mFittedScreen;
};
