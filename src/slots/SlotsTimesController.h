#pragma once
// The queued re-spins label beside the slot machine: bobs between its own place and a marker and
// shows how many paid re-spins are waiting.
#include "common/NotificationHandlers.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class SlotsTimesController : public engine::Component, public NotificationHandlers {
 public:
  static constexpr const char* PLACEHOLDER_TEXT = "";

  // Scene configuration.
  float speed = 0;
  engine::Ref<engine::GameObject> mMovePosition;

  engine::Vec3 mStartPosition{};
  engine::Vec3 mEndPosition{};
  bool mReverse = false;
  float mSpeed = 0;

  void Start() override;
  void FixedUpdate() override;

  // The count travels as the notification's data; the bubble shows only while it is above 0.
  void OnSlotsTimesUpdate(Notification& noti);
  void SetSpeed(float sp) { mSpeed = sp; }

 private:
  // Whether the label shows anything: the bubble or a count.
  bool Shown() const;
  void Place(engine::Vec2 world);

  engine::Ref<engine::Text> mLabel;
  engine::Ref<engine::Image> mBubble;
  // While nothing shows, the bob goes on in mPosition alone and the transform keeps the local
  // position it had (mPlaced false); it is placed again when the label shows. A label moved from
  // outside meanwhile goes on from where it was put.
  engine::Vec2 mPosition{};
  bool mPlaced = true;
  engine::Vec3 mLeftAt{};
};
