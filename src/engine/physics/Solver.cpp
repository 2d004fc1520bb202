/*
 * Runs one physics step through a mirrored Box2D world. A step brings Box2D into line with the
 * bodies and solid colliders, sets the velocities, lets Box2D advance and copies the resulting
 * places back. Afterwards, bodies caught deep inside scenery that appeared or changed in this step
 * are moved to a free place nearby. _solved and _fixture link the two sides: mirroring creates
 * them, and the Remove functions clear them along with the Box2D objects. _changedScenery carries
 * the rebuilt scenery from mirroring to eviction.
 */
#include "engine/physics/Solver.h"

#include <box2d/box2d.h>

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

/// Solid circles give by this much, so that one fits a gap of exactly its width and neighbours at rest touch.
constexpr float kGive = 0.01f;
/// A body that is deeper than this in changing scenery is moved out; less is left to the contacts.
constexpr float kEvictionDepth = 0.05f;
constexpr float kEvictionRingGap = 0.05f;
// The search reaches 100 * 0.05 = 5 units out, in directions 22.5 degrees apart.
constexpr int kEvictionRings = 100, kEvictionDirections = 16;

/// Box2D aborts on a value that is not finite.
b2Vec2 ToSolver(Vec2 v) { return std::isfinite(v.x + v.y) ? b2Vec2(v.x, v.y) : b2Vec2(0, 0); }

b2Fixture* AddFixture(b2Body& body, const Shape& shape, Collider& collider) {
    b2FixtureDef fixture;
    b2CircleShape circle;
    b2PolygonShape box;
    if (shape.IsCircle()) {
        circle.m_p = ToSolver(shape.center);
        circle.m_radius = std::max(shape.radius - kGive, b2_linearSlop);
        fixture.shape = &circle;
    } else {
        // Box2D surrounds polygons with a skin of b2_polygonRadius, so the box is made smaller by
        // that much to keep its outer size. The lower limit keeps a thin box from collapsing into
        // an invalid polygon.
        const auto withoutSkin = [](float half) { return std::max(half - b2_polygonRadius, b2_linearSlop); };
        box.SetAsBox(withoutSkin(shape.half.x), withoutSkin(shape.half.y), ToSolver(shape.center),
                     std::atan2(shape.axis.y, shape.axis.x));
        fixture.shape = &box;
    }
    fixture.friction = 0;
    fixture.filter.categoryBits = collider.category;
    fixture.filter.maskBits = collider.mask;
    // Lets Remove find the colliders of a body from its fixtures.
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    return body.CreateFixture(&fixture);
}

/// The nearest place clear of the intruder that is not in or behind other scenery, as seen from the intruder.
std::optional<Vec2> FindFreePlace(const Shape& shape, const Shape& intruder, std::span<const Shape> scenery) {
    // Rings grow outwards, so the first free place is the nearest one among those tried.
    for (int ring = 1; ring <= kEvictionRings; ++ring) {
        for (int turn = 0; turn < kEvictionDirections; ++turn) {
            const Vec2 step = Direction(360.f * turn / kEvictionDirections) * kEvictionRingGap;
            const Shape moved = shape.At(shape.center + step * static_cast<float>(ring));
            const auto inTheWay = [&](const Shape& other) {
                return other.Overlaps(moved) || other.TouchesSegment(intruder.center, moved.center);
            };
            if (!moved.Overlaps(intruder) && std::ranges::none_of(scenery, inTheWay)) return moved.center;
        }
    }
    return {};
}

Shape Shrunk(Shape shape, float margin) {
    shape.radius = std::max(shape.radius - margin, 0.f);
    shape.half = {std::max(shape.half.x - margin, 0.f), std::max(shape.half.y - margin, 0.f)};
    return shape;
}

} // namespace

void Solver::Step(std::span<RigidBody* const> bodies, std::span<Collider* const> colliders) {
    _changedScenery.clear();
    // Bodies go first, because a collider's fixture is attached to its body's _solved. Launch goes
    // last: destroying a fixture makes Box2D recompute the body's mass, and Launch then puts the
    // wanted mass back.
    for (RigidBody* body : bodies) Mirror(*body);
    for (Collider* collider : colliders) Mirror(*collider);
    for (RigidBody* body : bodies) Launch(*body);

    _world.Step(Time::kPhysicsStep, kVelocityIterations, kPositionIterations);

    for (RigidBody* body : bodies) {
        const b2Vec2 position = body->_solved->GetPosition();
        body->_previous = body->_position;
        body->_position = {position.x, position.y};
        // Puts the object at the end of the step, so that eviction and trigger detection read
        // world shapes from there.
        body->Show(1);
    }
    for (const Collider* intruder : _changedScenery) Evict(*intruder, colliders);
}

void Solver::Remove(RigidBody& body) {
    if (!body._solved) return;
    // DestroyBody frees the fixtures too, so the colliders have to drop their pointers while the
    // list can still be walked.
    for (b2Fixture* fixture = body._solved->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        reinterpret_cast<Collider*>(fixture->GetUserData().pointer)->_fixture = nullptr;
    }
    _world.DestroyBody(body._solved);
    body._solved = nullptr;
}

void Solver::Remove(Collider& collider) {
    if (!collider._fixture) return;
    b2Body* owner = collider._fixture->GetBody();
    // A static body was created for this one collider and goes with it. A moving body may carry
    // other fixtures and stays.
    if (owner->GetType() == b2_staticBody) {
        _world.DestroyBody(owner);
    } else {
        owner->DestroyFixture(collider._fixture);
    }
    collider._fixture = nullptr;
}

void Solver::Mirror(RigidBody& body) {
    body.FollowTeleport();
    const b2Vec2 position = ToSolver(body._position);
    if (!body._solved) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.position = position;
        definition.fixedRotation = true;
        body._solved = _world.CreateBody(&definition);
    } else if (body._solved->GetPosition() != position) {
        // They differ after a teleport or an eviction, which change _position outside Box2D.
        body._solved->SetTransform(position, 0);
    }
}

// Bodies never turn in Box2D: rotation and scale are baked into the fixture, which is rebuilt when they change it.
void Solver::Mirror(Collider& collider) {
    // A solid that was turned into a trigger loses its fixture here.
    if (collider.isTrigger) return Remove(collider);

    const RigidBody* body = collider.Body();
    const Affine& matrix = collider.GetObject().WorldMatrix();
    // With a body the offset is taken without translation, relative to the body, so plain movement
    // leaves the shape equal and rebuilds nothing. Without one the shape is in world coordinates,
    // and moving the collider does rebuild it.
    Shape shape = collider.Outline(matrix).At(body ? matrix.Vector(collider.offset) : matrix.Point(collider.offset));
    if (body) shape.radius *= body->girth;
    if (collider._fixture && shape == collider._fixtureShape &&
        (!body || collider._fixture->GetBody() == body->_solved)) {
        return;
    }

    Remove(collider);
    // The default definition is a static body at the origin, so world coordinates serve as its
    // local ones.
    const b2BodyDef scenery;
    collider._fixture = AddFixture(body ? *body->_solved : *_world.CreateBody(&scenery), shape, collider);
    collider._fixtureShape = shape;
    if (!body) _changedScenery.push_back(&collider);
}

void Solver::Launch(RigidBody& body) {
    if (body._solved->GetMass() != body.Mass()) {
        const b2MassData mass{body.Mass(), b2Vec2(0, 0), 0};
        body._solved->SetMassData(&mass);
    }
    body._solved->SetLinearVelocity(ToSolver(body.TakeStepVelocity()));
}

// Contacts alone push a body to the nearest face, and pin it there if more scenery stands against that face.
void Solver::Evict(const Collider& intruder, std::span<Collider* const> colliders) {
    for (const Collider* collider : colliders) {
        RigidBody* body = collider->Body();
        if (!body || collider->isTrigger || !collider->Meets(intruder)) continue;
        const Shape shape = collider->WorldShape();
        // A body that overlaps by no more than the eviction depth stops overlapping once shrunk,
        // and is skipped.
        if (!Shrunk(shape, kEvictionDepth).Overlaps(intruder._fixtureShape)) continue;

        _scenery.clear();
        for (const Collider* other : colliders) {
            if (other != &intruder && other->_fixture && !other->Body() && other->Meets(*collider)) {
                _scenery.push_back(other->_fixtureShape);
            }
        }
        // Shrunk by the same give as the circle fixtures, so a gap of exactly its width still
        // counts as free. If no place is found, the body stays where it is.
        if (const auto place = FindFreePlace(Shrunk(shape, kGive), intruder._fixtureShape, _scenery)) {
            // Moves by the difference, since the collider may sit off the body's place. _previous
            // is kept, so the shift counts as part of this step's Travel.
            body->_position += *place - shape.center;
            body->Show(1);
        }
    }
}

} // namespace engine
