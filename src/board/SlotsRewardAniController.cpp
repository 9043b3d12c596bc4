/*
 * Tweens an object's position and scale together, then destroys it.
 */
#include "board/SlotsRewardAniController.h"

#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"

void SlotsRewardAniController::Play(engine::Vec3 toPos, float time) {
  engine::GameObject& self = gameObject();
  engine::Ref<engine::GameObject> ref(self);
  auto& flight = engine::NewSequence();
  // Both tweens run linear because the sequence carries the cubic ease; easing them too would
  // apply two curves.
  flight.Append(engine::LocalMoveTo(self, toPos, time).SetEase(engine::Ease::Linear));
  flight.Join(engine::ScaleTo(self, END_SCALE, time).SetEase(engine::Ease::Linear));
  flight.SetEase(engine::Ease::InCubic);
  flight.OnComplete([ref] {
    if (ref) engine::Destroy(*ref.get());
  });
}
