/*
 * Runs the physics phase of each frame: it mirrors the enabled rigidbodies and solid colliders
 * into a Box2D world, steps that world, and writes the resulting poses back to the nodes. Each
 * body has a twin, and each solid collider has fixtures on the twin of the body on or above its
 * node, or on the fixed ground. The mirror is kept between frames and changed only where the scene
 * differs from it. Trigger notices follow once the nodes are in place.
 */
#include <box2d/box2d.h>

#include <algorithm>
#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/trigger_notices.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace {

/// Box2D is tuned for things of a metre or so, and keeps them a centimetre apart. A toy is 0.2 units wide.
constexpr float kMetresPerUnit = 10;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// Units. Less than this is rounding, not a new shape.
constexpr float kShapeTolerance = 1e-3f;
/// Square metres. Box2D aborts on a polygon without area.
constexpr float kMinPieceSize = 4 * b2_linearSlop * b2_linearSlop;

b2Vec2 ToMetres(Vec2 units) { return {units.x * kMetresPerUnit, units.y * kMetresPerUnit}; }
Vec2 ToUnits(b2Vec2 metres) { return Vec2{metres.x, metres.y} / kMetresPerUnit; }

bool IsAlike(const Shape& a, const Shape& b) {
  return std::abs(a.radius - b.radius) < kShapeTolerance &&
         std::ranges::equal(
             a.points, b.points, [](Vec2 p, Vec2 q) { return Distance(p, q) < kShapeTolerance; });
}

/// Box2D's likeness of the scene. The components stay the truth: each step first catches up with them.
class Simulation {
 public:
  Simulation() {
    // A default definition makes a static body at the origin, so shapes on the ground are in world
    // space.
    const b2BodyDef fixed;
    _ground = _world.CreateBody(&fixed);
  }

  void Step(float seconds) {
    // The order matters. Stale twins go first, so that nothing is attached to them; bodies come
    // before colliders, which look up their carrier; masses come after the fixtures, since adding
    // or removing one makes Box2D work out the mass again; springs come last, since their
    // stiffness depends on the masses.
    DropWhatIsGone();
    for (const auto& rigidbody : Rigidbody2D::Enabled()) Follow(rigidbody);
    for (const auto& collider : Collider2D::Enabled()) {
      if (!collider->isTrigger) Follow(collider);
    }
    for (const Body& body : _bodies) Weigh(body);
    for (const Body& body : _bodies) TieSprings(body);

    _world.Step(seconds, kVelocityIterations, kPositionIterations);

    // A spring has no state worth keeping, so it is tied anew, as it then is, for every step.
    while (b2Joint* joint = _world.GetJointList()) _world.DestroyJoint(joint);
    for (Body& body : _bodies) MoveNode(body);
  }

 private:
  struct Body {
    Ref<Rigidbody2D> rigidbody;
    b2Body* twin = nullptr;
    /// Where the last step left the node.
    Vec2 position;
    float angle = 0;
  };

  struct Solid {
    Ref<Collider2D> collider;
    b2Body* carrier = nullptr;
    /// In the carrier's space.
    Shape shape;
    // Empty if no piece had enough area to build.
    std::vector<b2Fixture*> fixtures;
  };

  /// The ground stands in for a body that is missing or switched off.
  b2Body* TwinOf(const Ref<Rigidbody2D>& rigidbody) const {
    const auto body = std::ranges::find(_bodies, rigidbody, &Body::rigidbody);
    return body == _bodies.end() ? _ground : body->twin;
  }

  void DropWhatIsGone() {
    std::erase_if(_bodies, [this](const Body& body) {
      if (body.rigidbody && body.rigidbody->IsActiveAndEnabled()) return false;
      // Destroying a body destroys its fixtures too, so these solids are erased without `Unbuild`,
      // which would use dead pointers. The solids left for the next pass all have a living
      // carrier.
      std::erase_if(_solids, [&](const Solid& solid) { return solid.carrier == body.twin; });
      _world.DestroyBody(body.twin);
      return true;
    });
    std::erase_if(_solids, [](const Solid& solid) {
      if (solid.collider && solid.collider->IsActiveAndEnabled() && !solid.collider->isTrigger) return false;
      Unbuild(solid);
      return true;
    });
  }

  void Follow(const Ref<Rigidbody2D>& rigidbody) {
    auto body = std::ranges::find(_bodies, rigidbody, &Body::rigidbody);
    if (body == _bodies.end()) {
      const b2BodyDef atOrigin;
      // The recorded pose is that of the new twin, the origin at angle 0, so a node anywhere else
      // counts as moved just below and places the twin.
      body = _bodies.insert(body, {rigidbody, _world.CreateBody(&atOrigin), {}, 0});
    }
    b2Body& twin = *body->twin;
    const Node& node = rigidbody->GetNode();
    if (node.Position().XY() != body->position || node.Angle() != body->angle) {
      twin.SetTransform(ToMetres(node.Position()), Radians(node.Angle()));
      // Setting a transform wakes nobody. A body asleep on top of the moved one would otherwise
      // stay hanging in the air.
      for (const Body& any : _bodies) any.twin->SetAwake(true);
    }
    const bool isDynamic = rigidbody->bodyType == Rigidbody2D::BodyType::Dynamic;
    // A kinematic body gets a static twin: the solver never moves it, and only the transform set
    // above does.
    twin.SetType(isDynamic ? b2_dynamicBody : b2_staticBody);
    twin.SetGravityScale(rigidbody->gravityScale);
    twin.SetLinearDamping(rigidbody->linearDrag);
    twin.SetAngularDamping(rigidbody->angularDrag);
    twin.SetFixedRotation(rigidbody->freezeRotation);
  }

  void Follow(const Ref<Collider2D>& collider) {
    b2Body* carrier = TwinOf(collider->GetNode().GetComponentInParent<Rigidbody2D>());
    // Box2D bodies have no scale, so the pose has a scale of 1 and the nodes' scale goes into the
    // shape. The shape stays alike while collider and body move as one, and the fixtures can be
    // kept.
    const auto pose = Affine::FromPose(ToUnits(carrier->GetPosition()), Degrees(carrier->GetAngle()), {1, 1});
    Shape shape = collider->WorldShape().Mapped(pose.Inverse().value());

    if (const auto solid = std::ranges::find(_solids, collider, &Solid::collider); solid != _solids.end()) {
      if (solid->carrier == carrier && IsAlike(solid->shape, shape)) return;
      Unbuild(*solid);
      _solids.erase(solid);
    }
    Build(_solids.emplace_back(Solid{collider, carrier, std::move(shape), {}}));
  }

  static void Build(Solid& solid) {
    const auto attach = [&solid](const b2Shape& shape) {
      b2FixtureDef fixture;
      fixture.shape = &shape;
      // Only the spread of the mass comes from this; `Weigh` sets the amount.
      fixture.density = 1;
      fixture.friction = solid.collider->friction;
      fixture.restitution = solid.collider->bounciness;
      solid.fixtures.push_back(solid.carrier->CreateFixture(&fixture));
    };
    if (solid.shape.IsDisc()) {
      b2CircleShape disc;
      disc.m_p = ToMetres(solid.shape.points.front());
      disc.m_radius = solid.shape.radius * kMetresPerUnit;
      attach(disc);
    }
    // A disc has one point and so no pieces, which leaves it with the circle alone.
    for (const auto& piece : ConvexPieces(solid.shape.points, b2_maxPolygonVertices)) {
      std::vector<b2Vec2> corners(piece.size());
      std::ranges::transform(piece, corners.begin(), ToMetres);
      if (b2Cross(corners[1] - corners[0], corners[2] - corners[0]) < kMinPieceSize) continue;
      b2PolygonShape polygon;
      polygon.Set(corners.data(), static_cast<int>(corners.size()));
      attach(polygon);
    }
  }

  static void Unbuild(const Solid& solid) {
    for (b2Fixture* fixture : solid.fixtures) solid.carrier->DestroyFixture(fixture);
  }

  /// Keeps how the shapes spread the mass, but makes it the body's own.
  static void Weigh(const Body& body) {
    b2MassData spread;
    body.twin->GetMassData(&spread);
    const float mass = body.rigidbody->mass;
    if (spread.mass == mass) return;
    // The inertia shrinks or grows with the mass: shapes of mass 4 and inertia 2 on a body of mass
    // 1 give 0.5. A body without shapes has none.
    spread.I = spread.mass > 0 ? spread.I * mass / spread.mass : 0;
    spread.mass = mass;
    body.twin->SetMassData(&spread);
  }

  void TieSprings(const Body& body) {
    const Node& node = body.rigidbody->GetNode();
    for (const auto& spring : node.GetComponents<SpringJoint2D>()) {
      b2Body* connected = TwinOf(spring->connectedBody);
      // A spring whose two ends are on the same body has nothing to pull.
      if (!spring->IsEnabled() || connected == body.twin) continue;
      const Vec2 farEnd = spring->connectedBody
                              ? spring->connectedBody->GetNode().ToWorld(spring->connectedAnchor)
                              : spring->connectedAnchor;
      b2DistanceJointDef joint;
      joint.Initialize(body.twin, connected, ToMetres(node.ToWorld(spring->anchor)), ToMetres(farEnd));
      joint.length = spring->distance * kMetresPerUnit;
      // `Initialize` sets both limits to the present length, which would make a rigid rod. The
      // wide range lets the spring stretch and shrink.
      joint.minLength = 0;
      joint.maxLength = b2_maxFloat;
      joint.collideConnected = true;
      // Turns swings per second into stiffness for the masses at both ends: mass 1 tied to the
      // ground at frequency 1 needs (2π)² ≈ 39.5.
      b2LinearStiffness(joint.stiffness, joint.damping, spring->frequency, spring->dampingRatio, body.twin,
                        connected);
      _world.CreateJoint(&joint);
    }
  }

  static void MoveNode(Body& body) {
    Node& node = body.rigidbody->GetNode();
    if (body.twin->GetType() == b2_dynamicBody) {
      node.SetPosition(ToUnits(body.twin->GetPosition()));
      node.SetAngle(Degrees(body.twin->GetAngle()));
    }
    // Read back from the node rather than the twin, so that rounding in the conversion is not
    // taken for a move by the next `Follow`.
    body.position = node.Position();
    body.angle = node.Angle();
  }

  b2World _world{ToMetres({0, -Rigidbody2D::kGravity})};
  // Belongs to `_world`, as do the twins and fixtures, and goes when it does.
  b2Body* _ground = nullptr;
  std::vector<Body> _bodies;
  std::vector<Solid> _solids;
};

/// Exists only while there are bodies.
WorldLocal<std::unique_ptr<Simulation>> simulation;
// Stepped with or without bodies, as colliders can overlap through moves made by the game alone.
WorldLocal<TriggerNotices> notices;

const World::StepHook kStep(World::Phase::Physics, [] {
  // Without time nothing is moved, and no enter, stay or exit is told either.
  if (Time::Delta() == 0) return;
  if (Rigidbody2D::Enabled().empty()) {
    simulation->reset();
  } else {
    if (!*simulation) *simulation = std::make_unique<Simulation>();
    (*simulation)->Step(Time::Delta());
  }
  notices->Step();
});

}  // namespace
