#pragma once
// Internal to the physics bridge: records contacts while Box2D steps (its world is locked then)
// and delivers them to the objects' components after the step.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/physics/Collision2D.h"

namespace engine {

class ContactRecorder : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  // Box2D also calls it for a touching contact it destroys (a body or fixture removed, disabled
  // or refiltered), so the touching list never holds a freed contact.
  void EndContact(b2Contact* contact) override;

  // After the step: adds a stay event for every contact still touching that did not begin now.
  void CollectStays();
  // Delivers and forgets the events of the step.
  void Dispatch();

  // The contact callbacks (BodyLink::kHears* bits) that the collider's object hears; all of them
  // when it has no body.
  static uint8_t HearsOf(const Collider2D& collider);

 private:
  enum class Kind { TriggerEnter, CollisionEnter, CollisionStay };
  struct Event {
    Kind kind;
    Collider2D* a;
    Collider2D* b;
    Collision2D seenByA;  // collisions only
  };

  static Event Record(Kind kind, b2Contact& contact);

  std::vector<Event> mEvents;
  std::vector<const b2Contact*> mBegun;
  std::vector<b2Contact*> mTouching;  // touching solid contacts, oldest first
};

}  // namespace engine
