#include "engine/physics/PhysicsWorld.h"

#include "engine/core/SlotList.h"
#include "engine/physics/BodyLink.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

struct PhysicsWorld::Impl {
  b2World world{b2Vec2(0, -9.81f)};
  ContactRecorder contacts;
  std::vector<std::unique_ptr<BodyLink>> links;
  // Released links kept for the next objects (refilled bricks), with their colliders' room.
  std::vector<std::unique_ptr<BodyLink>> spare;
  static constexpr size_t kSpareKept = 64;
  std::vector<BodyLink*> queue, again;              // links to sync before the next step
  SlotList<BodyLink, &BodyLink::moverSlot> movers;  // links with a dynamic or kinematic body
  // The plane the write-back last brought poses into: bodies mostly share a parent. Forgotten
  // when an object goes, so that a new transform in the same memory is never taken for it.
  PlanarParentSpace writeBackSpace;
  bool anyAsleep = false;
  uint64_t materialEpoch = PhysicsMaterial2D::Epoch();
  uint16_t layerMasks[kLayerCount];
  bool refilter = false;

  Impl() {
    for (auto& m : layerMasks) m = 0xffff;
    world.SetContactListener(&contacts);
  }
};

PhysicsWorld::PhysicsWorld(Scene&) : mImpl(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
  // Components that outlive the world must not reach back into it.
  for (auto& link : mImpl->links) {
    if (link->rigidbody) link->rigidbody->mLink = nullptr;
    for (auto& c : link->colliders) c.collider->mLink = nullptr;
  }
}

Vec2 PhysicsWorld::gravity() const { return ToVec2(mImpl->world.GetGravity()); }
void PhysicsWorld::SetGravity(Vec2 g) { mImpl->world.SetGravity({g.x, g.y}); }
void PhysicsWorld::SetContinuousPhysics(bool on) { mImpl->world.SetContinuousPhysics(on); }
bool PhysicsWorld::continuousPhysics() const { return mImpl->world.GetContinuousPhysics(); }
const b2World& PhysicsWorld::box2d() const { return mImpl->world; }

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return;
  auto set = [&](int layer, int other) {
    const auto bit = static_cast<uint16_t>(1u << other);
    mImpl->layerMasks[layer] = ignore ? static_cast<uint16_t>(mImpl->layerMasks[layer] & ~bit)
                                      : static_cast<uint16_t>(mImpl->layerMasks[layer] | bit);
  };
  set(a, b);
  set(b, a);
  mImpl->refilter = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return false;
  return (mImpl->layerMasks[a] & (1u << b)) == 0;
}

int PhysicsWorld::bodyCount() const { return mImpl->world.GetBodyCount(); }

namespace {
// The object's link: the follower of its transform, if that is a link.
BodyLink* LinkOf(GameObject& object) {
  TransformFollower* f = object.transform().follower();
  return f && f->kind() == &kBodyLinkKind ? static_cast<BodyLink*>(f) : nullptr;
}
}  // namespace

BodyLink& PhysicsWorld::LinkFor(GameObject& object) {
  if (BodyLink* known = LinkOf(object)) return *known;
  std::unique_ptr<BodyLink> link;
  if (mImpl->spare.empty()) {
    link = std::make_unique<BodyLink>();
  } else {
    link = std::move(mImpl->spare.back());
    mImpl->spare.pop_back();
  }
  link->object = &object;
  link->index = mImpl->links.size();
  link->queue = &mImpl->queue;
  BodyLink& ref = *link;
  object.transform().SetFollower(&ref);
  ref.Queue();
  mImpl->links.push_back(std::move(link));
  return ref;
}

void PhysicsWorld::Release(BodyLink& link) {
  link.DestroyBody(mImpl->world);
  if (link.object->transform().follower() == &link) link.object->transform().SetFollower(nullptr);
  if (link.queued) std::erase(mImpl->queue, &link);
  if (link.mover) mImpl->movers.Remove(&link);
  if (link.rigidbody) link.rigidbody->mLink = nullptr;
  for (auto& c : link.colliders) c.collider->mLink = nullptr;
  auto& links = mImpl->links;
  const size_t i = link.index;
  std::unique_ptr<BodyLink> gone = std::move(links[i]);
  if (i + 1 != links.size()) {
    links[i] = std::move(links.back());
    links[i]->index = i;
  }
  links.pop_back();
  if (mImpl->spare.size() >= Impl::kSpareKept) return;  // frees `link`
  std::vector<ColliderFixtures> room = std::move(gone->colliders);
  room.clear();
  *gone = BodyLink();
  gone->colliders = std::move(room);
  mImpl->spare.push_back(std::move(gone));
}

void PhysicsWorld::OnObjectDestroyed(GameObject& object) {
  mImpl->writeBackSpace = PlanarParentSpace();
  if (BodyLink* link = LinkOf(object)) Release(*link);
}

void PhysicsWorld::PhysicsStep(Scene&, float dt) {
  Impl& m = *mImpl;
  const SyncContext ctx{m.world, m.layerMasks, m.refilter, dt, m.anyAsleep};
  // Only links whose object, components or materials changed; all when a material or the layer
  // matrix did (materials are shared, so a change reaches every body that may use it).
  if (m.refilter || m.materialEpoch != PhysicsMaterial2D::Epoch()) {
    m.materialEpoch = PhysicsMaterial2D::Epoch();
    for (auto& link : m.links) link->Queue();
  }
  for (size_t i = 0; i < m.queue.size(); ++i) {
    BodyLink& link = *m.queue[i];
    link.queued = false;
    if (link.Sync(ctx)) m.again.push_back(&link);
    // Only a sync creates a body or changes its type.
    const bool mover = link.body && link.body->GetType() != b2_staticBody;
    if (mover != link.mover) {
      link.mover = mover;
      if (mover)
        m.movers.Add(&link);
      else
        m.movers.Remove(&link);
    }
  }
  m.queue.clear();
  for (BodyLink* link : m.again) link->Queue();
  m.again.clear();
  m.refilter = false;
  m.world.Step(dt, 8, 3);
  // Static bodies never move: only the others are written back.
  bool asleep = false;
  for (size_t i = 0; i < m.movers.size(); ++i)
    if (BodyLink* link = m.movers[i]) {
      const bool awake = link->WriteBack(m.writeBackSpace);
      asleep = asleep || !awake;
    }
  m.anyAsleep = asleep;
  m.movers.CloseHolesIfSparse();
  m.contacts.CollectStays();
  m.contacts.Dispatch();
}

}  // namespace engine
