// Rays: the broadphase names the candidates; each collider is then tested exactly in its own frame.

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <optional>

#include "platform/math/vector.h"
#include "platform/physics/access.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/engine.h"
#include "platform/physics/physics.h"

namespace platform {

using namespace physics_internal;

namespace {

// Longest ray the broadphase is asked about; beyond any map.
constexpr float kLongestRay = 1e6f;  // m
// Direction components below this are taken as zero when the broadphase steps along the ray.
constexpr float kTiny = 1e-30f;

// A hit as the search keeps it; Hit() fills in the rest afterwards, only for hits that are
// returned.
struct Found {
  Collider* collider = nullptr;
  LocalHit hit;  // normal in world axes
};

}  // namespace

// One ray's passage through the broadphase. Bullet calls process for the proxies whose bounds the
// ray may cross; process filters them and hands their colliders to Test, which keeps the nearest
// hit or all of them. The direction must be unit length for distances to be in metres, so the
// callers normalise it first.
class Physics::RayQuery : public btBroadphaseRayCallback {
 public:
  RayQuery(glm::vec3 origin, glm::vec3 direction, float max_distance, LayerMask mask, bool every_hit)
      : origin_(origin),
        direction_(direction),
        reach_(std::min(max_distance, kLongestRay)),
        mask_(mask),
        every_hit_(every_hit) {
    // The base class leaves these fields unset, and Bullet reads them to clip the ray against
    // bounding boxes. Direction (0, 0, -1) gives inverses (large, large, -1) and signs (0, 0, 1).
    for (int axis = 0; axis < 3; ++axis) {
      m_rayDirectionInverse[axis] = std::abs(direction[axis]) < kTiny ? BT_LARGE_FLOAT : 1 / direction[axis];
      m_signs[axis] = m_rayDirectionInverse[axis] < 0;
    }
    m_lambda_max = reach_;
  }

  btVector3 from() const { return ToBullet(origin_); }
  // The capped reach matters here: infinity times a zero component would be NaN.
  btVector3 to() const { return ToBullet(origin_ + direction_ * reach_); }

  bool process(const btBroadphaseProxy* proxy) override {
    if (!(static_cast<LayerMask>(proxy->m_collisionFilterGroup) & mask_)) return true;
    const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // A collider with an engine object of its own has its world pose at hand; a body's solids
    // share the body's object, so theirs are composed from its present pose.
    if (Collider* collider = ColliderOf(object)) {
      if (object.hasContactResponse()) Test(*collider, StateOf(*collider).world);  // rays pass through triggers
    } else if (Rigidbody* body = BodyOf(object)) {
      const BodyState& state = StateOf(*body);
      const BodyPose pose = state.ObjectPose();
      for (Collider* solid : state.solids) {
        // The body has one proxy, but its solids may lie on different layers, so the mask is
        // checked again for each.
        if (mask_ & LayerBit(StateOf(*solid).layer)) Test(*solid, Compose(pose, StateOf(*solid).local));
      }
    }
    // Goes on even after a hit, as proxies do not come in order of distance.
    return true;
  }

  RaycastHit Hit(const Found& found) const {
    const ColliderState& state = StateOf(*found.collider);
    return {.point = origin_ + direction_ * found.hit.distance,
            .normal = found.hit.normal,
            .distance = found.hit.distance,
            .collider = found.collider,
            .rigidbody = state.body,
            .material = found.collider->sharedMaterial(),
            .triangleIndex = found.hit.triangle};
  }
  const std::optional<Found>& nearest() const { return nearest_; }
  std::vector<Found>& all() { return all_; }

 private:
  // Brings the ray into the collider's frame. Turning and shifting keep lengths, so the distance
  // found holds in the world and only the normal is turned back.
  void Test(Collider& collider, const BodyPose& pose) {
    const glm::quat back = glm::conjugate(pose.rotation);
    // After a hit at 12 m the reach is 12 m, so a collider at 15 m gives nothing and a new hit can
    // replace the old one without comparing. With every_hit_ set, nearest_ stays empty and the
    // reach stays full.
    const float reach = nearest_ ? nearest_->hit.distance : reach_;
    std::optional<LocalHit> hit =
        RayTest(StateOf(collider).shape, back * (origin_ - pose.position), back * direction_, reach);
    if (!hit) return;
    hit->normal = pose.rotation * hit->normal;
    if (every_hit_) {
      all_.push_back({&collider, *hit});
    } else {
      nearest_ = Found{&collider, *hit};
    }
  }

  glm::vec3 origin_;
  glm::vec3 direction_;
  float reach_;
  LayerMask mask_;
  bool every_hit_;
  std::optional<Found> nearest_;
  std::vector<Found> all_;
};

// The sync must come before the ray test, or the ray would meet objects where they stood at the
// last sync.
void Physics::CastRay(RayQuery& query) {
  SyncTransforms();
  engine_->broadphase->rayTest(query.from(), query.to(), query);
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float max_distance, LayerMask mask) {
  // The negated comparison also refuses a NaN distance, and the length check keeps normalize from
  // dividing by almost nothing. `hit` is written only when something is found.
  if (glm::length(direction) < kShortestDirection || !(max_distance >= 0)) return false;
  RayQuery query(origin, glm::normalize(direction), max_distance, mask, false);
  CastRay(query);
  if (!query.nearest()) return false;
  hit = query.Hit(*query.nearest());
  return true;
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float max_distance, LayerMask mask) {
  RaycastHit ignored;
  return Raycast(origin, direction, ignored, max_distance, mask);
}

std::vector<RaycastHit> Physics::RaycastAll(glm::vec3 origin, glm::vec3 direction, float max_distance, LayerMask mask) {
  if (glm::length(direction) < kShortestDirection || !(max_distance >= 0)) return {};
  RayQuery query(origin, glm::normalize(direction), max_distance, mask, true);
  CastRay(query);
  // Hits at equal distance come out in no set order.
  std::sort(query.all().begin(), query.all().end(),
            [](const Found& a, const Found& b) { return a.hit.distance < b.hit.distance; });
  std::vector<RaycastHit> hits;
  hits.reserve(query.all().size());
  for (const Found& found : query.all()) hits.push_back(query.Hit(found));
  return hits;
}

}  // namespace platform
