#include "ui/AdapterController.h"

#include "common/ThemeManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void AdapterController::Start() {
  top_sky = gameObject().Find(SKY_NAME);
  top_chain = gameObject().Find(CHAIN_NAME);
  bottom_tree = gameObject().Find(TREE_NAME);
}

void AdapterController::OnDestroy() { ClearInstance(); }

engine::GameObject* AdapterController::Decoration(int name) const {
  switch (name) {
    case AdapterUITypeSky:
      return top_sky.get();
    case AdapterUITypeChain:
      return top_chain.get();
    case AdapterUITypeTree:
      return bottom_tree.get();
    default:
      return nullptr;
  }
}

void AdapterController::Show(int name) {
  if (engine::GameObject* g = Decoration(name)) g->SetActive(true);
}

void AdapterController::Hide(int name) {
  if (engine::GameObject* g = Decoration(name)) g->SetActive(false);
}

void AdapterController::Arrange(int skyOrder, int treeOrder, const char* treeImage) {
  if (top_sky)
    if (auto* r = top_sky->GetComponent<engine::SpriteRenderer>()) r->sortingOrder = skyOrder;
  if (bottom_tree)
    if (auto* r = bottom_tree->GetComponent<engine::SpriteRenderer>()) {
      r->sortingOrder = treeOrder;
      ThemeManager* theme = ThemeManager::Instance();
      if (auto sprite = theme ? theme->loadImagePath(treeImage) : nullptr) r->sprite = sprite;
    }
}

void AdapterController::BringMiddleToFront() { Arrange(SKY_ORDER_FRONT, TREE_ORDER_FRONT, TREE_FRONT_IMAGE); }
void AdapterController::BringMiddleToBack() { Arrange(SKY_ORDER_BACK, TREE_ORDER_BACK, TREE_BACK_IMAGE); }
