// The board's effect services: amount tips, ripples, floating words, the appear effect and the
// coin-gain animation.

#include <algorithm>

#include "board/AppearEffect.h"
#include "board/EffectControllers.h"
#include "board/EffectSteps.h"
#include "board/GameCanvasController.h"
#include "board/GameSceneController.h"
#include "board/MoneyTipController.h"
#include "board/SlotsRewardAniController.h"
#include "common/ThemedSprite.h"
#include "engine/assets/Prefabs.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace {
engine::GameObject* Spawn(engine::Scene& scene, const char* path, engine::GameObject* parent,
                          const char* name, engine::Vec2 pos, float scale) {
  engine::GameObject* effect = engine::Prefabs::Instantiate(scene, path, parent);
  if (!effect) return nullptr;
  effect->SetName(name);
  effect->transform().SetLocalScale({scale, scale, scale});
  effect->transform().SetLocalPosition(engine::Vec3(pos));
  return effect;
}
}  // namespace

void GameCanvasController::PlayMoneyTip(engine::Color color, engine::Vec2 pos, float amount,
                                        const char* tipName) {
  const std::string_view path = !tipName || !*tipName ? MONEY_TIP_TEMPLATE : tipName;
  engine::GameObject* parent = AnimationParent();
  // The amount tips on screen, in the order they were shown (a new one joins the list at once).
  const std::vector<MoneyTipController*>* shown = parent ? &EffectSteps::Of(*parent).Tips() : nullptr;
  // A tip of the same kind still rising from this spot takes the amount.
  if (shown)
    for (MoneyTipController* rising : *shown)
      if (rising->Joins(path, pos)) {
        rising->JoinAmount(amount);
        rising->KeepInside(GameSceneController::BOARD_HALF_WIDTH);
        return;
      }
  engine::GameObject* tip = mEffects.Take(scene(), path.data(), parent, MONEY_TIP_NAME, pos, 1);
  if (!tip) return;
  if (auto* controller = tip->GetComponent<MoneyTipController>()) {
    controller->Begin();
    controller->SetAmountColor(color);
    controller->SetAmount(amount, "");
    controller->SetShownFrom(path, pos);
    controller->KeepInside(GameSceneController::BOARD_HALF_WIDTH);
    // Over a neighbour's rising amount, the new one starts above it instead of garbling both.
    for (int tries = 0; shown && tries < 4; ++tries) {
      const MoneyTipController* below = controller->LastOverlapped(*shown);
      if (!below) break;
      controller->StartAbove(*below);
    }
  }
}

void GameCanvasController::playRipple(engine::Vec2 pos) {
  engine::GameObject* ripple =
      mEffects.Take(scene(), RIPPLE_TEMPLATE, AnimationParent(), RIPPLE_NAME, pos, EFFECT_SCALE);
  if (auto* controller = ripple ? ripple->GetComponent<RippleController>() : nullptr) controller->Begin();
}

void GameCanvasController::PlayFloatWordEffect(const std::string& path, engine::Vec2 pos) {
  engine::GameObject* word =
      mEffects.Take(scene(), WORD_EFFECT_TEMPLATE, AnimationParent(), WORD_EFFECT_NAME, pos, EFFECT_SCALE);
  auto* controller = word ? word->GetComponent<WordEffectController>() : nullptr;
  if (!controller) return;
  if (controller->Begin()) {
    // Stepped in the order the words were made, as their own updates ran: the same word goes
    // back to the pool first when two end in one frame.
    const auto at =
        std::upper_bound(mShownWords.begin(), mShownWords.end(), controller->madeOrder(),
                         [](unsigned long long order, const engine::Ref<WordEffectController>& shown) {
                           return shown && order < shown->madeOrder();
                         });
    mShownWords.insert(at, controller);
    SetUpdating(true);
  }
  if (!path.empty()) controller->SetWord(path);
}

void GameCanvasController::PlaySlotsRewardAnimation(const std::string& imgPath, engine::Vec3 toPos) {
  if (imgPath.empty()) return;
  engine::GameObject* icon = Spawn(scene(), SLOTS_REWARD_TEMPLATE, AnimationParent(), SLOTS_REWARD_NAME,
                                   SLOTS_REWARD_START, EFFECT_SCALE);
  if (!icon) return;
  if (auto* renderer = icon->GetComponent<engine::SpriteRenderer>())
    renderer->sprite = ThemedSprite(imgPath, EFFECT_SCALE);
  if (auto* flight = icon->GetComponent<SlotsRewardAniController>()) flight->Play(toPos, SLOTS_REWARD_TIME);
}

void GameCanvasController::PlayGetCoinAnimation(float amount) {
  if (engine::GameObject* ani = Child(GET_COIN_ANI_NAME))
    if (auto* controller = ani->GetComponent<GetCoinAniController>()) controller->PlayAni(amount);
}

void GameCanvasController::PlayAppearEffect(engine::Vec2 pos) {
  engine::GameObject* object =
      mEffects.Take(scene(), APPEAR_EFFECT_TEMPLATE, &gameObject(), APPEAR_EFFECT_NAME, pos, EFFECT_SCALE);
  auto* effect = object ? object->GetComponent<AppearEffect>() : nullptr;
  if (!effect || !effect->clip) return;
  // Unseen and unturned until its clip starts, as a new one.
  auto* renderer = object->GetComponent<engine::SpriteRenderer>();
  if (renderer) renderer->color = engine::Color::Clear();
  object->transform().SetLocalRotation(0);
  mShownAppears.push_back({effect, object, renderer, effect->clip, ClipPose::Of(*effect->clip),
                           engine::Time::frameCount + 1, engine::Time::time + effect->clip->length, 0});
  SetUpdating(true);
}

void GameCanvasController::Update() {
  mShownAppears.StepAll(StepAppear);
  // Words are taken in fixed steps (pot and slot hits), before this loop, as their updates were.
  const float seconds = engine::Time::deltaTime;
  mShownWords.StepAll(
      [seconds](engine::Ref<WordEffectController>& word) { return word && word->Step(seconds); });
  if (mShownAppears.empty() && mShownWords.empty()) SetUpdating(false);  // until the next effect
}

bool GameCanvasController::StepAppear(ShownAppear& shown) {
  if (!shown.effect || !shown.object->activeInHierarchy()) return false;
  engine::GameObject& object = *shown.object;
  if (engine::Time::time >= shown.endsAt - 1e-9) {
    EffectPool::Release(object);
    return false;
  }
  if (engine::Time::frameCount < shown.firstFrame) return true;
  if (engine::Time::frameCount > shown.firstFrame) shown.time += engine::Time::deltaTime;
  shown.pose.Apply(shown.time, object.transform(), shown.renderer.get());
  return true;
}
