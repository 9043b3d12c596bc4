/*
 * Fits the scene's frame decorations to the window and switches their visibility, draw order and
 * pictures. Start looks the objects up once, and one that is not found is skipped by the other
 * methods. Update calls Fit only when the window size differs from the last fitted one, while
 * Show, Hide and the two BringMiddle methods act on the same objects at a caller's request.
 */
#include "ui/AdapterController.h"

#include <algorithm>

#include "common/ThemeManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/View.h"

void AdapterController::Start() {
  mBackground = gameObject().Find(BACKGROUND_NAME);
  top_sky = gameObject().Find(SKY_NAME);
  top_chain = gameObject().Find(CHAIN_NAME);
  bottom_tree = gameObject().Find(TREE_NAME);
  if (bottom_tree) mGround = bottom_tree->Find(GROUND_NAME);
}

void AdapterController::Update() {
  const engine::Vec2 screen{static_cast<float>(engine::Input::screenWidth()),
                            static_cast<float>(engine::Input::screenHeight())};
  if (screen != mFittedScreen) Fit(screen);
}

void AdapterController::Fit(engine::Vec2 screen) {
  mFittedScreen = screen;
  const engine::Vec2 visible = engine::View::VisibleSize(screen);
  // Units the screen reaches beyond the reference above and below (0 on 9:16 and wider).
  const float extra = std::max(0.f, visible.y / 2 - engine::View::kReferenceHeight / 2);
  if (mBackground) {
    // With a visible height of 2400 over a reference of 1920, extra is 240 and cover is 1.25; the
    // lower bound of 1 keeps the background from shrinking.
    const float cover = std::max(1.f, visible.y / engine::View::kReferenceHeight);
    mBackground->transform().SetLocalScale({cover, cover, 1});
  }
  if (top_sky) top_sky->transform().SetLocalPosition({0, SKY_Y + extra, 0});
  if (mGround) {
    // From a little inside the tree's bottom edge to a little past the screen's.
    constexpr float overlap = 20;
    const float height = extra + overlap * 2;
    mGround->transform().SetLocalScale({1, height / GROUND_HEIGHT, 1});
    // Positions are relative to the tree. With extra 240 the height is 280 and the centre -320, so
    // the ground spans -180 to -460: its top lies 20 above the tree's bottom edge at -200.
    mGround->transform().SetLocalPosition({0, -TREE_HALF_HEIGHT + overlap - height / 2, 0});
  }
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
    // An unknown number gives null, which Show and Hide ignore just like a decoration that was not
    // found.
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

void AdapterController::Arrange(int skyOrder, int treeOrder, const char* treeImage, const char* groundImage) {
  if (top_sky)
    if (auto* r = top_sky->GetComponent<engine::SpriteRenderer>()) r->sortingOrder = skyOrder;
  auto repaint = [&](engine::GameObject* g, const char* image) {
    if (auto* r = g ? g->GetComponent<engine::SpriteRenderer>() : nullptr) {
      r->sortingOrder = treeOrder;
      // If no picture is loaded the old one stays, though the new order already applies.
      if (auto sprite = ThemeManager::Instance()->loadImagePath(image)) r->sprite = sprite;
    }
  };
  repaint(bottom_tree.get(), treeImage);
  repaint(mGround.get(), groundImage);
}

void AdapterController::BringMiddleToFront() {
  Arrange(SKY_ORDER_FRONT, TREE_ORDER_FRONT, TREE_FRONT_IMAGE, GROUND_FRONT_IMAGE);
}
void AdapterController::BringMiddleToBack() {
  Arrange(SKY_ORDER_BACK, TREE_ORDER_BACK, TREE_BACK_IMAGE, GROUND_BACK_IMAGE);
}
