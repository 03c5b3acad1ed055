// How the engine follows the scene: colliders and bodies joining and leaving, shapes and poses changing.
// Departures act at once, so the engine never holds a pointer to something gone; arrivals and changes wait in
// queues for the next sync, when the hierarchy they belong to stands complete.

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/physics/access.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/engine.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"

namespace platform {

using namespace physics_internal;

namespace {

// A point of `from`'s own space and `from`'s axes, in the frame of its ancestor `top`, in world units.
// Built from the local poses alone, so it is the same whatever `top`'s pose in the world.
BodyPose PoseIn(const Transform& from, glm::vec3 point, const Transform& top) {
  // Climbs from `from` to `top`, applying each local scale, rotation and position in turn. `top`
  // must be `from` or one of its ancestors, as the walk ends only there. The scale of `top` itself
  // comes in last: point (1,0,0) on a child at (2,0,0) with scale 3, under a `top` of scale 2,
  // gives 2 + 3 × 1 = 5, then 10.
  BodyPose pose{point, glm::quat(1, 0, 0, 0)};
  for (const Transform* at = &from; at != &top; at = at->parent()) {
    pose.position = at->localPosition() + at->localRotation() * (at->localScale() * pose.position);
    pose.rotation = at->localRotation() * pose.rotation;
  }
  pose.position *= top.lossyScale();
  return pose;
}

BodyPose WorldPose(const Transform& transform) { return {transform.position(), transform.rotation()}; }

int Depth(const Transform& transform) {
  int depth = 0;
  for (const Transform* at = transform.parent(); at; at = at->parent()) ++depth;
  return depth;
}

// The list must already be in serial order. A collider keeps its serial, so one that is detached
// and attached again returns to its old place among the parts.
void InsertBySerial(std::vector<Collider*>& list, Collider& collider) {
  auto place = std::upper_bound(list.begin(), list.end(), &collider, [](const Collider* a, const Collider* b) {
    return StateOf(*a).serial < StateOf(*b).serial;
  });
  list.insert(place, &collider);
}

// Into a list of things waiting for the next sync, once.
template <class T>
void Enqueue(T& item, std::vector<Handle<T>>& queue) {
  // The flag stays set until the item's sync function clears it, so many changes between two syncs
  // cost one visit. The queue holds handles, because an item may be destroyed while it waits.
  auto& state = StateOf(item);
  if (state.queued) return;
  state.queued = true;
  queue.emplace_back(item);
}

// The object only points to the collider's shape, so it has to be gone before that shape is
// rebuilt or freed. A trigger gets the no-response flag: its contacts are still found, but they
// push nothing.
std::unique_ptr<btCollisionObject> MakeLooseObject(Collider& collider, int flags, int activation) {
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(StateOf(collider).shape.collision());
  object->setCollisionFlags(flags | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                            (collider.isTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
  object->forceActivationState(activation);
  Tag(*object, collider);
  return object;
}

}  // namespace

// --- Joining and leaving ---

void Physics::Join(Collider& collider) {
  ColliderState& state = StateOf(collider);
  state.physics = this;
  // Zero means no serial yet. A collider that leaves and joins again keeps its first one, and with
  // it its place in the order of parts.
  if (state.serial == 0) state.serial = next_serial_++;
  collider.object().SetPoseWatched(true);
  Queue(collider);
}

void Physics::Leave(Collider& collider) {
  Detach(collider);
  StateOf(collider).physics = nullptr;
}

void Physics::Queue(Collider& collider) { Enqueue(collider, queued_colliders_); }

void Physics::Join(Rigidbody& body) {
  BodyState& state = StateOf(body);
  state.physics = this;
  body.object().SetPoseWatched(true);
  bodies_.push_back(&body);
  bodies_unordered_ = true;
  state.partsChanged = true;
  // Places the body at its object's pose now. It enters the engine's world only in RebuildBody, at
  // the next sync.
  state.Teleport(*engine_, WorldPose(body.transform()));
  // The colliders below it may belong to it now.
  for (Collider* collider : body.object().GetComponentsInChildren<Collider>()) {
    if (StateOf(*collider).takingPart()) Queue(*collider);
  }
  Queue(body);
}

void Physics::Leave(Rigidbody& body) {
  BodyState& state = StateOf(body);
  // Loops over a copy, because DisconnectJoint erases the joint from state.joints. Joints go
  // before the body does: Bullet does not drop a body's constraints when the body is removed.
  for (FixedJoint* joint : std::vector<FixedJoint*>(state.joints)) {
    DisconnectJoint(*joint);
    Queue(*joint);
  }
  // A copy again, as Detach erases from both lists. Each part is queued to find its new owner
  // through OwningBody.
  std::vector<Collider*> parts = state.solids;
  parts.insert(parts.end(), state.triggers.begin(), state.triggers.end());
  for (Collider* part : parts) {
    Detach(*part);
    Queue(*part);  // to whichever body is above, or static
  }
  RemoveFromWorld(body);
  std::erase(bodies_, &body);
  state.physics = nullptr;
}

void Physics::Queue(Rigidbody& body) { Enqueue(body, queued_bodies_); }

void Physics::Join(FixedJoint& joint) {
  StateOf(joint).physics = this;
  Queue(joint);
}

void Physics::Leave(FixedJoint& joint) {
  DisconnectJoint(joint);
  StateOf(joint).physics = nullptr;
}

void Physics::Queue(FixedJoint& joint) { Enqueue(joint, queued_joints_); }

// --- Syncing ---

void Physics::SyncTransforms() {
  // The order matters, since each stage fills the queue of a later one: moves and filters queue
  // colliders, attaching colliders queues bodies, and rebuilding bodies queues joints, which need
  // both bodies in the world.
  ApplyMoves();
  if (filters_stale_) RefreshFilters();
  // The queue is emptied before the loop, so anything queued meanwhile goes into a fresh list and
  // cannot upset the iteration. A joint that is still waiting is thus tried again at the next
  // sync, not endlessly in this one.
  for (const Handle<Collider>& collider : std::exchange(queued_colliders_, {})) {
    if (collider) SyncCollider(*collider);
  }
  for (const Handle<Rigidbody>& body : std::exchange(queued_bodies_, {})) {
    if (body) RebuildBody(*body);
  }
  for (const Handle<FixedJoint>& joint : std::exchange(queued_joints_, {})) {
    if (joint) ConnectJoint(*joint);
  }
  if (bodies_unordered_) {
    // Bodies higher in the hierarchy come first; those of equal depth keep their order.
    std::stable_sort(bodies_.begin(), bodies_.end(),
                     [](const Rigidbody* a, const Rigidbody* b) { return StateOf(*a).depth < StateOf(*b).depth; });
    bodies_unordered_ = false;
  }
}

void Physics::ApplyMoves() {
  world_.TakeMovedObjects(moved_objects_);
  for (const Handle<Object>& moved : moved_objects_) {
    Object* object = moved.get();
    // The object may have been destroyed since it moved.
    if (!object) continue;
    for (const auto& component : object->components()) {
      if (auto* collider = dynamic_cast<Collider*>(component.get())) {
        if (StateOf(*collider).takingPart()) Queue(*collider);
      } else if (auto* body = dynamic_cast<Rigidbody*>(component.get())) {
        if (StateOf(*body).takingPart()) MovedByGame(*body);
      }
    }
  }
}

void Physics::MovedByGame(Rigidbody& body) {
  BodyState& state = StateOf(body);
  const BodyPose pose = WorldPose(body.transform());
  if (state.kinematic && state.inWorld) {
    state.moveTo = pose;  // the next step sweeps it there
  } else {                // a new kinematic body is placed, not swept from where it was made
    state.Teleport(*engine_, pose);
  }
  if (Depth(body.transform()) != state.depth) bodies_unordered_ = true;
}

void Physics::RefreshFilters() {
  filters_stale_ = false;
  // A new version makes every attached collider differ from its recorded filterVersion, so
  // SyncCollider detaches it and adds it again with the current layer rows. Queuing alone would
  // only move it.
  ++filter_version_;
  for (Collider* collider : world_.FindObjectsOfType<Collider>()) {
    if (StateOf(*collider).takingPart()) Queue(*collider);
  }
}

// The nearest body that takes part, starting with the collider's own object; others are passed
// over and the climb goes on. Null means the collider is static.
Rigidbody* Physics::OwningBody(const Collider& collider) const {
  for (const Transform* at = &collider.transform(); at; at = at->parent()) {
    Rigidbody* body = at->object().GetComponent<Rigidbody>();
    if (body && StateOf(*body).takingPart()) return body;
  }
  return nullptr;
}

void Physics::SyncCollider(Collider& collider) {
  ColliderState& state = StateOf(collider);
  state.queued = false;
  if (!state.takingPart()) return;
  Rigidbody* body = OwningBody(collider);
  const int layer = collider.object().layer();
  const glm::vec3 scale = collider.transform().lossyScale();
  // Under a body a mesh has to be a hull, because Bullet's triangle tree shape is for static
  // geometry only. Gaining or losing a body therefore rebuilds the shape.
  const bool hull = body != nullptr || collider.shape().convex;
  const bool attached = state.body || state.object;
  const bool same_place = attached && body == state.body && collider.isTrigger() == state.attachedAsTrigger &&
                          layer == state.layer && state.filterVersion == filter_version_;
  const bool reshape = state.shapeStale || scale != state.builtScale || hull != state.builtAsHull;
  // Must come before the shape is replaced, as the loose object or the body's compound still
  // points to the old one. It also needs the old attachedAsTrigger, which is overwritten further
  // down, to know which list to erase from.
  if (reshape || !same_place) Detach(collider);
  if (reshape) {
    state.shape = BuildShape(collider.shape(), scale, hull, collider);
    state.builtScale = scale;
    state.builtAsHull = hull;
    state.shapeStale = false;
  }
  state.layer = layer;
  state.attachedAsTrigger = collider.isTrigger();
  state.filterVersion = filter_version_;
  // If nothing was detached above, these calls only update the pose of what is already there.
  if (!body) {
    AttachStatic(collider);
  } else if (collider.isTrigger()) {
    AttachTrigger(collider, *body);
  } else {
    AttachSolid(collider, *body);
  }
}

// Works from what was recorded at attachment, not from the collider's present settings, and does
// nothing to a collider that is not attached.
void Physics::Detach(Collider& collider) {
  ColliderState& state = StateOf(collider);
  if (state.object) {
    engine_->RemoveLoose(*state.object);
    state.object.reset();
  }
  if (!state.body) return;
  BodyState& body = StateOf(*state.body);
  if (state.attachedAsTrigger) {
    std::erase(body.triggers, &collider);
  } else if (std::erase(body.solids, &collider) > 0) {
    // Out of the compound now, as its shape may go before the next sync.
    body.compound->removeChildShape(state.shape.collision());
    body.partsChanged = true;
    if (body.takingPart()) Queue(*state.body);
  }
  state.body = nullptr;
}

void Physics::AttachStatic(Collider& collider) {
  ColliderState& state = StateOf(collider);
  const Transform& transform = collider.transform();
  state.world = {transform.TransformPoint(collider.shape().center), transform.rotation()};
  // Already attached, so only its place can have changed; SyncCollider has detached it if the
  // shape, layer or owner differs.
  if (state.object) {
    state.object->setWorldTransform(ToBullet(state.world));
    engine_->MoveLoose(*state.object);
    return;
  }
  // Asleep for good: a static collider wakes nothing, and the engine never updates it unless it moves.
  state.object = MakeLooseObject(collider, btCollisionObject::CF_STATIC_OBJECT, ISLAND_SLEEPING);
  state.object->setWorldTransform(ToBullet(state.world));
  engine_->AddLoose(*state.object, LayerBit(state.layer), layers_.Row(state.layer));
}

void Physics::AttachTrigger(Collider& collider, Rigidbody& body) {
  ColliderState& state = StateOf(collider);
  BodyState& owner = StateOf(body);
  // A trigger on a body has an object of its own instead of a place in the compound, because the
  // no-response flag holds for a whole object and would silence the solid parts too. Its pose is
  // the owner's combined with this local one.
  state.local = PoseIn(collider.transform(), collider.shape().center, body.transform());
  if (!state.object) {
    state.object = MakeLooseObject(collider, btCollisionObject::CF_KINEMATIC_OBJECT, DISABLE_DEACTIVATION);
    state.object->setWorldTransform(ToBullet(Compose(owner.ObjectPose(), state.local)));
    engine_->AddLoose(*state.object, LayerBit(state.layer), layers_.Row(state.layer));
    InsertBySerial(owner.triggers, collider);
    state.body = &body;
    return;
  }
  state.object->setWorldTransform(ToBullet(Compose(owner.ObjectPose(), state.local)));
  engine_->MoveLoose(*state.object);
}

void Physics::AttachSolid(Collider& collider, Rigidbody& body) {
  ColliderState& state = StateOf(collider);
  const BodyPose local = PoseIn(collider.transform(), collider.shape().center, body.transform());
  if (state.body == &body) {
    // An exact comparison works here: PoseIn uses local poses only, so a moving body gives the
    // same numbers again and is not rebuilt.
    if (local == state.local) return;  // the body moved, not the part
  } else {
    InsertBySerial(StateOf(body).solids, collider);
    state.body = &body;
    // A new part needs the full rebuild. A part that only shifted leaves this flag alone, and
    // RebuildBody takes its short path.
    StateOf(body).partsChanged = true;
  }
  state.local = local;
  Queue(body);
}

void Physics::RebuildBody(Rigidbody& body) {
  BodyState& state = StateOf(body);
  state.queued = false;
  if (!state.takingPart()) return;
  if (state.inWorld && !state.partsChanged) {  // only parts moved
    state.PlaceParts(*engine_);
    state.UpdateMass(*engine_);
    return;
  }
  state.partsChanged = false;
  // The joints come off before the body leaves the world. They are connected again later in the
  // same sync, with the frames they had.
  for (FixedJoint* joint : std::vector<FixedJoint*>(state.joints)) {
    DisconnectJoint(*joint);
    Queue(*joint);
  }
  // Bullet takes the collision group and mask when a body is added, so a changed set of layers
  // needs a removal and a new addition.
  RemoveFromWorld(body);

  // The compound: the placeholder, which keeps it from ever being empty, and the solid parts, placed from the
  // centre of mass in use; UpdateMass then moves them all to the new one.
  btCompoundShape& compound = *state.compound;
  while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
  // Children are placed relative to the centre of mass: with the centre at (0,1,0), a part at
  // (0,3,0) goes to (0,2,0) and the placeholder to (0,-1,0), the object's origin.
  compound.addChildShape(ToBullet(BodyPose{-state.center, glm::quat(1, 0, 0, 0)}), state.placeholder.get());
  state.layers = 0;
  for (Collider* solid : state.solids) {
    const ColliderState& part = StateOf(*solid);
    BodyPose child = part.local;
    child.position -= state.center;
    compound.addChildShape(ToBullet(child), part.shape.collision());
    state.layers |= LayerBit(part.layer);
  }
  // A body without solid parts falls back on its own object's layer, so its group is not left
  // empty.
  if (state.layers == 0) state.layers = LayerBit(body.object().layer());
  state.depth = Depth(body.transform());
  bodies_unordered_ = true;
  state.UpdateMass(*engine_);
  state.UpdateGravity(gravity_);
  AddToWorld(body);
}

void Physics::AddToWorld(Rigidbody& body) {
  BodyState& state = StateOf(body);
  // The whole compound is one entry in the engine, so its group joins the layers of all solid
  // parts and its mask the rows of all those layers.
  engine_->dynamics->addRigidBody(state.body.get(), static_cast<int>(state.layers),
                                  static_cast<int>(layers_.RowsOf(state.layers)));
  state.inWorld = true;
  state.MoveTriggers(*engine_);
}

void Physics::RemoveFromWorld(Rigidbody& body) {
  BodyState& state = StateOf(body);
  if (!state.inWorld) return;
  engine_->dynamics->removeRigidBody(state.body.get());
  state.inWorld = false;
}

// --- Joints ---

void Physics::ConnectJoint(FixedJoint& joint) {
  JointState& state = StateOf(joint);
  state.queued = false;
  if (!state.takingPart() || state.constraint) return;
  Rigidbody* a = joint.GetComponent<Rigidbody>();
  Rigidbody* b = joint.connectedBody();
  // Tells a joint that never named a body, which is fixed to the world, from one whose named body
  // cannot be found. The second waits and is not pinned to the world.
  const bool lost_body = !b && Access::ConnectionOf(joint).life_id() != LifeId{};
  if (!a || !StateOf(*a).inWorld || lost_body || (b && !StateOf(*b).inWorld)) {
    Queue(joint);  // waits for its bodies
    return;
  }
  // Taken at the first connection only, so reconnecting after a rebuild keeps the original
  // relative pose even if the bodies have drifted. With A at (5,0,0) and B at (2,0,0), both
  // unrotated, frameB is at (3,0,0); without B it is A's world pose.
  if (!state.framesSet) {
    const BodyPose pose_a = StateOf(*a).ObjectPose();
    state.frameA = {};
    state.frameB = b ? Compose(Inverse(StateOf(*b).ObjectPose()), pose_a) : pose_a;
    state.framesSet = true;
  }
  state.bodyA = a;
  state.bodyB = b;
  btRigidBody& other = b ? *StateOf(*b).body : btTypedConstraint::getFixedBody();
  // The identity frames are provisional; UpdateEngineFrames replaces them before the constraint is
  // added. The `true` below stops the two joined bodies from colliding with each other.
  state.constraint = std::make_unique<btFixedConstraint>(*StateOf(*a).body, other, btTransform::getIdentity(),
                                                         btTransform::getIdentity());
  UpdateEngineFrames(state);
  engine_->dynamics->addConstraint(state.constraint.get(), true);
  // Both bodies list the joint, so whichever leaves or is rebuilt first can disconnect it.
  StateOf(*a).joints.push_back(&joint);
  if (b) StateOf(*b).joints.push_back(&joint);
}

void Physics::DisconnectJoint(FixedJoint& joint) {
  JointState& state = StateOf(joint);
  if (!state.constraint) return;
  // The constraint leaves the world before it is destroyed, and both bodies forget the joint
  // before their pointers are cleared. framesSet stays, for the next connection.
  engine_->dynamics->removeConstraint(state.constraint.get());
  std::erase(StateOf(*state.bodyA).joints, &joint);
  if (state.bodyB) std::erase(StateOf(*state.bodyB).joints, &joint);
  state.constraint.reset();
  state.bodyA = state.bodyB = nullptr;
}

}  // namespace platform
