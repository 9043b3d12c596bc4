#pragma once
// The screen adapter: the sky and chain at the top and the tree at the bottom that frame the
// board, shown or hidden one by one, and moved in front of the content while a pausing panel is
// open.
#include "common/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

enum AdapterUIType { AdapterUITypeSky = 0, AdapterUITypeChain = 1, AdapterUITypeTree = 2 };

class AdapterController : public engine::Component, public SceneSingleton<AdapterController> {
 public:
  static constexpr const char* SKY_NAME = "top_sky";
  static constexpr const char* CHAIN_NAME = "top_chain";
  static constexpr const char* TREE_NAME = "bottom_tree";
  static constexpr const char* TREE_FRONT_IMAGE = "tree_front";
  static constexpr const char* TREE_BACK_IMAGE = "tree_back";
  static constexpr int SKY_ORDER_FRONT = 25, SKY_ORDER_BACK = 0;
  static constexpr int TREE_ORDER_FRONT = 45, TREE_ORDER_BACK = 16;

  engine::Ref<engine::GameObject> top_sky, top_chain, bottom_tree;

  void Awake() override { SetInstance(); }
  void Start() override;
  void OnDestroy() override;
  void Show(int name);
  void Hide(int name);
  void BringMiddleToFront();
  void BringMiddleToBack();

 private:
  engine::GameObject* Decoration(int name) const;
  void Arrange(int skyOrder, int treeOrder, const char* treeImage);
};
