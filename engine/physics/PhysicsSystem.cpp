/*
 * Mirrors the scene's colliders and rigidbodies in a Box2D world, steps it and reports which pairs
 * began or stopped touching. `addCollider()` only lists a collider; `sync()` later gives it
 * fixtures, on a Rigidbody2D's body or on a static body of its own. A step syncs, lets Box2D move
 * the bodies, writes their poses back to the transforms and compares the touching pairs with those
 * of the step before. The differences wait in `pending_` until `deliverContacts()` calls the
 * components, so handlers run outside Box2D's step. Point and ray queries sync first.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/ConvexPieces.h"
#include "engine/platform/Console.h"
#include "engine/runtime/ScreenProjection.h"
#include "engine/runtime/Services.h"

namespace kibo {
namespace {

// Constructed during static initialisation, which is how the engine gets the factory for this
// system.
const EngineSystemRegistrar registrar([](Engine&) { return std::make_unique<PhysicsSystem>(); });

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }

// Reads back the address that `rebuild()` put in the fixture's user data. Box2D only carries it,
// so a collider has to lose its fixtures before it dies.
Collider2D* colliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// Turns counter-clockwise: 90 degrees takes (1, 0) to (0, 1). Zero returns the input untouched,
// free of rounding.
Vec2 rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * kDegToRad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Box2D refuses pieces whose points weld together or that have no area.
bool usablePiece(const std::vector<Vec2>& piece) {
    float area = 0;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        Vec2 a = piece[i], b = piece[(i + 1) % piece.size()];
        if ((b - a).length() < b2_linearSlop) return false;
        area += a.x * b.y - b.x * a.y;
    }
    // `area` is still twice the real area here, hence the half; the absolute value makes the
    // winding irrelevant.
    return std::abs(area) * 0.5f > b2_linearSlop * b2_linearSlop;
}

// Uses the first enabled collider only. Taking the minimum and maximum over all four projected
// corners gives a valid rectangle even when the projection flips an axis.
std::optional<Rect> colliderScreenRect(const SceneObject& object) {
    for (Collider2D* c : object.getComponents<Collider2D>()) {
        if (!c->isActiveAndEnabled()) continue;
        Rect b = c->bounds();
        Vec2 corners[4] = {worldToScreen({b.x, b.y}), worldToScreen({b.x + b.width, b.y}),
                           worldToScreen({b.x, b.y + b.height}), worldToScreen({b.x + b.width, b.y + b.height})};
        float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
        for (const Vec2& p : corners) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        return Rect{minX, minY, maxX - minX, maxY - minY};
    }
    return std::nullopt;
}

// After widgets (10), before renderers (20): a tap at the centre of an object's collider reaches it.
const bool rectProviderAdded = [] {
    // The bool exists only so that its initialiser runs at start-up and adds the provider.
    addScreenRectProvider(15, colliderScreenRect);
    return true;
}();

}  // namespace

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {}

PhysicsSystem::~PhysicsSystem() {
    // Objects are normally gone by now; whatever is left must not reach into the dying world.
    for (Collider2D* c : colliders_) {
        // A collider that outlives the system then skips `removeCollider()` in its destructor, and
        // holds no pointers to bodies that go down with `world_`.
        c->inWorld_ = false;
        c->fixtures_.clear();
        c->ownBody_ = c->body_ = nullptr;
        c->rigidbody_ = nullptr;
    }
    for (Rigidbody2D* b : bodies_) b->body_ = nullptr;
    colliders_.clear();
    bodies_.clear();
    pending_.clear();
    contacts_.clear();
}

PhysicsSystem* PhysicsSystem::current() {
    Engine* engine = Engine::current();
    return engine ? engine->system<PhysicsSystem>() : nullptr;
}

Vec2 PhysicsSystem::gravity() const { return fromB2(world_->GetGravity()); }
void PhysicsSystem::setGravity(Vec2 gravity) { world_->SetGravity(toB2(gravity)); }

// Creates nothing in Box2D yet. The empty pose has a null body, so it differs from the one
// `sync()` works out, and the first sync builds the fixtures. A collider that is enabled again
// gets a new sequence number and so counts as a newcomer in contacts and query order.
void PhysicsSystem::addCollider(Collider2D& collider) {
    if (collider.inWorld_) return;
    collider.inWorld_ = true;
    collider.sequence_ = nextSequence_++;
    collider.pose_ = {};
    colliders_.push_back(&collider);
}

void PhysicsSystem::removeCollider(Collider2D& collider) {
    if (!collider.inWorld_) return;
    // Fixtures go first, while `body_` still names the body that owns them. Only a static body of
    // the collider's own is destroyed; a rigidbody's body stays.
    clearShapes(collider);
    if (collider.ownBody_) world_->DestroyBody(collider.ownBody_);
    collider.ownBody_ = collider.body_ = nullptr;
    collider.rigidbody_ = nullptr;
    collider.inWorld_ = false;
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &collider), colliders_.end());
    // Its contacts end now; the others hear of it at the next delivery.
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        // Erasing the pair along with queuing its exit keeps the next step from reporting the same
        // exit again. The queued pair shares ownership of both colliders, so it stays valid until
        // delivery.
        if (it->first.first == collider.sequence_ || it->first.second == collider.sequence_) {
            pending_.push_back({it->second, Phase::Exit});
            it = contacts_.erase(it);
        } else {
            ++it;
        }
    }
}

void PhysicsSystem::addBody(Rigidbody2D& body) {
    if (body.body_) return;
    const Transform& t = body.transform();
    b2BodyDef def;
    def.position = toB2(t.position().xy());
    def.angle = t.rotation() * kDegToRad;
    body.body_ = world_->CreateBody(&def);
    // Recording the starting pose keeps the next sync from taking it for a move made by the game.
    body.writtenPosition_ = t.position();
    body.writtenRotation_ = t.rotation();
    bodies_.push_back(&body);
    body.applySettings();
}

void PhysicsSystem::removeBody(Rigidbody2D& body) {
    if (!body.body_) return;
    // Velocities have to be read while the Box2D body still exists.
    body.pendingVelocity_ = body.velocity();
    body.pendingAngularVelocity_ = body.angularVelocity();
    // Box2D frees the fixtures with their body, so the colliders just forget them; destroying them
    // later would touch freed memory. The reset pose makes the next sync attach each collider to
    // another body above it or to a static one.
    for (Collider2D* c : colliders_)
        if (c->body_ == body.body_) {
            c->fixtures_.clear();  // destroyed with the body
            c->body_ = nullptr;
            c->rigidbody_ = nullptr;
            c->pose_ = {};
        }
    world_->DestroyBody(body.body_);
    body.body_ = nullptr;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &body), bodies_.end());
}

// Walks from the collider's object up through its parents. A Rigidbody2D without a Box2D body is
// passed over, so the next one above it can take the collider.
Rigidbody2D* PhysicsSystem::bodyFor(const Collider2D& collider) const {
    if (bodies_.empty()) return nullptr;
    for (const SceneObject* o = &collider.sceneObject(); o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && rb->body_) return rb;
    return nullptr;
}

void PhysicsSystem::syncBodyFromTransform(Rigidbody2D& body) {
    const Transform& t = body.transform();
    Vec3 p = t.position();
    float r = t.rotation();
    if (!finite(p.xy()) || !std::isfinite(r)) return;  // a broken transform does not reach the world
    // Compares with the pose last exchanged with the transform, so what the simulation wrote
    // itself is not taken for a move. Only a real change teleports the body, which also leaves z
    // out of the test. `SetTransform()` does not wake a sleeping body, hence the explicit call.
    if ((p - body.writtenPosition_).xy().length() > 1e-5f || std::abs(r - body.writtenRotation_) > 1e-4f) {
        body.body_->SetTransform(toB2(p.xy()), r * kDegToRad);
        body.body_->SetAwake(true);
    }
    body.writtenPosition_ = p;
    body.writtenRotation_ = r;
}

// Brings Box2D in line with the transforms before a step or a query. Each collider's pose gathers
// what its fixtures depend on, and fixtures are rebuilt only when that pose changes, since
// rebuilding also throws away Box2D's contacts.
void PhysicsSystem::sync() {
    for (Rigidbody2D* rb : bodies_) syncBodyFromTransform(*rb);
    std::set<Rigidbody2D*> massChanged;
    for (Collider2D* c : colliders_) {
        const Transform& t = c->transform();
        if (!finite(t.position().xy()) || !finite(t.lossyScale().xy()) || !std::isfinite(t.rotation())) {
            // A collider with a NaN or infinite transform leaves the simulation but stays listed;
            // the empty pose brings it back once the values are finite.
            clearShapes(*c);
            c->pose_ = {};
            continue;
        }
        Rigidbody2D* rb = bodyFor(*c);
        Collider2D::Pose pose;
        pose.scale = t.lossyScale();
        pose.shapeVersion = c->shapeVersion_;
        if (rb) {
            if (c->ownBody_) {
                // Destroying the static body would free its fixtures and leave dangling pointers
                // in `fixtures_`, so they are cleared first.
                clearShapes(*c);
                world_->DestroyBody(c->ownBody_);
                c->ownBody_ = nullptr;
            }
            const Transform& bt = rb->transform();
            pose.body = rb->body_;
            // Undoes the body's rotation to get its local frame: body at (1, 0) turned 90 degrees
            // and collider at (1, 2) give (0, 2), then (2, 0).
            pose.relativePosition = rotate((t.position() - bt.position()).xy(), -bt.rotation());
            pose.relativeRotation = t.rotation() - bt.rotation();
        } else {
            Vec2 p = t.position().xy();
            float angle = t.rotation() * kDegToRad;
            if (!c->ownBody_) {
                // Fixtures may still sit on the body of a rigidbody the collider has just left.
                clearShapes(*c);
                b2BodyDef def;
                def.type = b2_staticBody;
                def.position = toB2(p);
                def.angle = angle;
                c->ownBody_ = world_->CreateBody(&def);
            } else if ((fromB2(c->ownBody_->GetPosition()) - p).length() > 1e-6f ||
                       std::abs(c->ownBody_->GetAngle() - angle) > 1e-6f) {
                c->ownBody_->SetTransform(toB2(p), angle);
            }
            // World position is not part of a static collider's pose, so moving it shifts its body
            // without rebuilding fixtures.
            pose.body = c->ownBody_;
        }
        if (pose == c->pose_) continue;
        rebuild(*c, rb, pose);
        if (rb) massChanged.insert(rb);
    }
    // Done once per body, after all of its colliders have their new fixtures.
    for (Rigidbody2D* rb : massChanged) updateMass(*rb);
}

void PhysicsSystem::clearShapes(Collider2D& collider) {
    if (collider.body_)
        for (b2Fixture* f : collider.fixtures_) collider.body_->DestroyFixture(f);
    collider.fixtures_.clear();
}

void PhysicsSystem::rebuild(Collider2D& collider, Rigidbody2D* rigidbody, const Collider2D::Pose& pose) {
    clearShapes(collider);
    collider.body_ = pose.body;
    collider.rigidbody_ = rigidbody;
    collider.pose_ = pose;
    auto toBody = [&](Vec2 local) {
        // Scale, then rotation, then shift: under scale (2, 1), 90 degrees and position (0, 1),
        // the point (0.5, 0) becomes (1, 0), (0, 1) and finally (0, 2).
        return rotate({local.x * pose.scale.x, local.y * pose.scale.y}, pose.relativeRotation) + pose.relativePosition.xy();
    };
    b2FixtureDef def;
    def.isSensor = collider.isTrigger_;
    // Density only sets how mass is spread among the shapes; `updateMass()` scales the total to
    // the rigidbody's own mass.
    def.density = 1;
    def.friction = 0.4f;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    std::vector<ShapeOutline> shapes;
    collider.outline(shapes);
    for (const auto& shape : shapes) {
        if (shape.kind == ShapeOutline::Kind::Circle) {
            b2CircleShape circle;
            circle.m_p = toB2(toBody(shape.center));
            // Box2D has no ellipses, so a circle under uneven scale takes the larger factor; a
            // negative scale counts by its size.
            circle.m_radius = shape.radius * std::max(std::abs(pose.scale.x), std::abs(pose.scale.y));
            if (circle.m_radius <= 0) continue;
            def.shape = &circle;
            collider.fixtures_.push_back(pose.body->CreateFixture(&def));
            continue;
        }
        std::vector<Vec2> points;
        for (Vec2 p : shape.points) points.push_back(toBody(p));
        // A mirroring scale reverses the winding of the points, which `convexPieces()` puts right
        // again. One concave outline may end up as several fixtures.
        for (const auto& piece : convexPieces(points, b2_maxPolygonVertices)) {
            if (!usablePiece(piece)) continue;
            std::vector<b2Vec2> verts;
            for (Vec2 p : piece) verts.push_back(toB2(p));
            b2PolygonShape polygon;
            polygon.Set(verts.data(), static_cast<int32>(verts.size()));
            // `CreateFixture()` clones the shape, so a local one is enough.
            def.shape = &polygon;
            collider.fixtures_.push_back(pose.body->CreateFixture(&def));
        }
    }
}

void PhysicsSystem::updateMass(Rigidbody2D& body) {
    if (!body.body_ || body.body_->GetType() != b2_dynamicBody) return;
    // Returns to the mass computed from the fixtures first; otherwise the figures from an earlier
    // call would be scaled again.
    body.body_->ResetMassData();
    b2MassData data;
    body.body_->GetMassData(&data);
    if (data.mass > 0) {
        // Shapes weighing 2 on a body of mass 5 give a factor of 2.5, which scales the rotational
        // inertia too and leaves the centre of mass in place.
        float factor = body.mass_ / data.mass;
        data.mass = body.mass_;
        data.I *= factor;
    } else {
        // With no mass from shapes there is nothing to scale, so the body gets its mass at its
        // origin and a small inertia that lets it turn.
        data.mass = body.mass_;
        data.center = {0, 0};
        data.I = body.mass_ * 0.1f;
    }
    body.body_->SetMassData(&data);
}

void PhysicsSystem::physicsStep(Engine&, float step) {
    sync();
    // Eight velocity and three position iterations for the solver.
    world_->Step(step, 8, 3);
    writeBackBodies();
    auto now = findContacts();
    // A pair only in the new map has just begun to touch, one only in the old map has just parted,
    // and a pair in both raises no event.
    for (auto& [key, pair] : now)
        if (!contacts_.count(key)) pending_.push_back({pair, Phase::Enter});
    for (auto& [key, pair] : contacts_)
        if (!now.count(key)) pending_.push_back({pair, Phase::Exit});
    contacts_ = std::move(now);
}

void PhysicsSystem::writeBackBodies() {
    for (Rigidbody2D* rb : bodies_) {
        if (rb->body_->GetType() == b2_staticBody) continue;
        Transform& t = rb->transform();
        Vec2 p = fromB2(rb->body_->GetPosition());
        // Box2D knows no depth, so z is carried over from the transform.
        t.setPosition({p.x, p.y, t.position().z});
        t.setRotation(rb->body_->GetAngle() * kRadToDeg);
        // Read back from the transform instead of taken from Box2D, so rounding on the way through
        // parents does not look like a move at the next sync.
        rb->writtenPosition_ = t.position();
        rb->writtenRotation_ = t.rotation();
    }
}

// Takes shared ownership of colliders and objects, because an event may be delivered after they
// were removed from the scene.
void PhysicsSystem::hold(Pair& pair, Collider2D& a, Collider2D& b) {
    pair.a = std::static_pointer_cast<Collider2D>(a.shared_from_this());
    pair.b = std::static_pointer_cast<Collider2D>(b.shared_from_this());
    pair.objectA = a.sceneObject().shared_from_this();
    pair.objectB = b.sceneObject().shared_from_this();
}

std::map<PhysicsSystem::PairKey, PhysicsSystem::Pair> PhysicsSystem::findContacts() {
    std::map<PairKey, Pair> out;
    for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D also lists contacts whose bounding boxes overlap while the shapes do not touch.
        if (!contact->IsTouching()) continue;
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        Collider2D* a = colliderOf(fa);
        Collider2D* b = colliderOf(fb);
        if (!a || !b || a == b) continue;
        // The collider that entered the world first becomes A, which gives each pair one key
        // whatever order Box2D uses. The fixtures swap along so that the velocity below stays B
        // minus A.
        if (a->sequence_ > b->sequence_) {
            std::swap(a, b);
            std::swap(fa, fb);
        }
        PairKey key{a->sequence_, b->sequence_};
        auto [it, added] = out.try_emplace(key);
        Pair& pair = it->second;
        if (added) {
            hold(pair, *a, *b);
            pair.relativeVelocity = fromB2(fb->GetBody()->GetLinearVelocity() - fa->GetBody()->GetLinearVelocity());
        }
        // Colliders made of several pieces have several contacts that merge into one pair; a
        // single sensor among them makes the pair a trigger.
        pair.trigger = pair.trigger || fa->IsSensor() || fb->IsSensor();
        if (!pair.trigger) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            for (int i = 0; i < contact->GetManifold()->pointCount; ++i) pair.points.push_back(fromB2(manifold.points[i]));
        }
    }
    addKinematicTriggers(out);
    return out;
}

// Box2D makes contacts only where a dynamic body takes part. A trigger on (or touched by) a kinematic
// body must still see the colliders it overlaps, the ones without a body included.
void PhysicsSystem::addKinematicTriggers(std::map<PairKey, Pair>& out) {
    struct Query : b2QueryCallback {
        b2Fixture* self = nullptr;
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            // Dynamic bodies are left out, as Box2D's own contacts cover them, and so are pairs
            // without a sensor.
            if (f->GetBody() != self->GetBody() && f->GetBody()->GetType() != b2_dynamicBody &&
                (f->IsSensor() || self->IsSensor()))
                found.push_back(f);
            return true;
        }
    };
    for (Rigidbody2D* rb : bodies_) {
        if (rb->body_->GetType() != b2_kinematicBody) continue;
        for (b2Fixture* fa = rb->body_->GetFixtureList(); fa; fa = fa->GetNext()) {
            Query query;
            query.self = fa;
            for (int child = 0; child < fa->GetShape()->GetChildCount(); ++child)
                world_->QueryAABB(&query, fa->GetAABB(child));
            for (b2Fixture* fb : query.found) {
                // The query compares bounding boxes only, so the shapes are tested exactly here.
                if (!b2TestOverlap(fa->GetShape(), 0, fb->GetShape(), 0, fa->GetBody()->GetTransform(),
                                   fb->GetBody()->GetTransform()))
                    continue;
                Collider2D* a = colliderOf(fa);
                Collider2D* b = colliderOf(fb);
                if (!a || !b || a == b) continue;
                if (a->sequence_ > b->sequence_) std::swap(a, b);
                auto [it, added] = out.try_emplace(PairKey{a->sequence_, b->sequence_});
                // The pair may be known already from another piece, from the other body's turn or
                // from Box2D's contacts.
                if (!added) continue;
                hold(it->second, *a, *b);
                it->second.trigger = true;
            }
        }
    }
}

void PhysicsSystem::deliverContacts(Engine&) {
    // Handlers may disable colliders, which queues new exits. Taking the list out first keeps the
    // loop valid and leaves those exits for the next delivery.
    auto events = std::exchange(pending_, {});
    for (const auto& event : events) {
        deliver(event, true);
        deliver(event, false);
    }
}

void PhysicsSystem::deliver(const ContactEvent& event, bool sideA) {
    Collider2D& self = sideA ? *event.pair.a : *event.pair.b;
    Collider2D& other = sideA ? *event.pair.b : *event.pair.a;
    if (self.isDestroyed() || self.sceneObject().isDestroyed()) return;
    // The collider's own object hears first, then the object of its rigidbody if that is a
    // different one.
    std::vector<SceneObject*> targets{&self.sceneObject()};
    if (self.rigidbody_ && !self.rigidbody_->isDestroyed() && &self.rigidbody_->sceneObject() != targets[0])
        targets.push_back(&self.rigidbody_->sceneObject());
    Collision2D collision;
    if (!event.pair.trigger) {
        collision.collider = &other;
        collision.otherCollider = &self;
        collision.rigidbody = other.rigidbody_;
        collision.otherRigidbody = self.rigidbody_;
        // Each side sees the other's velocity relative to its own: if B falls at (0, -3) past a
        // resting A, then A is told (0, -3) and B (0, 3).
        collision.relativeVelocity = sideA ? event.pair.relativeVelocity : event.pair.relativeVelocity * -1.0f;
        if (event.phase == Phase::Enter) collision.contacts = event.pair.points;
    }
    for (SceneObject* target : targets) {
        // Works on a copy, so a handler that adds or removes components does not upset the loop.
        auto components = target->components();
        for (const auto& c : components) {
            if (c->isDestroyed()) continue;
            try {
                if (event.pair.trigger) {
                    if (event.phase == Phase::Enter) c->onTriggerEnter2D(other);
                    else if (event.phase == Phase::Exit) c->onTriggerExit2D(other);
                    else c->onTriggerStay2D(other);
                } else if (event.phase == Phase::Enter) {
                    c->onCollisionEnter2D(collision);
                } else if (event.phase == Phase::Exit) {
                    c->onCollisionExit2D(collision);
                }
            } catch (const std::exception& e) {
                // An exception from one component is logged, and the remaining ones still get the
                // event.
                Console::exception(c->typeName() + ": " + e.what());
            }
        }
    }
}

bool PhysicsSystem::touching(const Collider2D& a, const Collider2D& b) const {
    // Smaller number first, as `findContacts()` builds its keys, so the order of the arguments
    // does not matter. The answer dates from the last step, less the colliders removed since.
    PairKey key{std::min(a.sequence_, b.sequence_), std::max(a.sequence_, b.sequence_)};
    return a.inWorld_ && b.inWorld_ && contacts_.count(key) > 0;
}

std::vector<Collider2D*> PhysicsSystem::overlapPointAll(Vec2 point) {
    sync();
    struct Query : b2QueryCallback {
        b2Vec2 p;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* f) override {
            if (f->TestPoint(p))
                if (Collider2D* c = colliderOf(f)) found.push_back(c);
            return true;
        }
    } query;
    query.p = toB2(point);
    b2AABB box;
    // A tiny box around the point finds candidates; `TestPoint()` then decides on the exact shape.
    box.lowerBound = query.p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = query.p + b2Vec2(1e-4f, 1e-4f);
    world_->QueryAABB(&query, box);
    // A collider of several pieces may be found more than once.
    std::sort(query.found.begin(), query.found.end(), [](auto* a, auto* b) { return a->sequence_ < b->sequence_; });
    // `unique` drops only neighbouring repeats, so it relies on the sort by sequence, which also
    // sets the promised order.
    query.found.erase(std::unique(query.found.begin(), query.found.end()), query.found.end());
    return query.found;
}

std::vector<RaycastHit2D> PhysicsSystem::raycastAll(Vec2 origin, Vec2 direction, float distance) {
    std::vector<RaycastHit2D> out;
    std::vector<Collider2D*> inside = overlapPointAll(origin);
    float length = direction.length();
    // Inside a collider there is no surface to report, so the normal points back along the ray, or
    // is zero without a direction.
    for (Collider2D* c : inside) out.push_back({c, origin, length > 0 ? direction * (-1.0f / length) : Vec2{}, 0, 0});
    if (length <= 0 || distance <= 0) return out;
    // Box2D needs a finite end point, so an unlimited ray is cut at 100000 units.
    float reach = std::isinf(distance) ? 1e5f : distance;
    // The direction need not have unit length: (3, 4) with distance 10 ends at origin + (6, 8).
    Vec2 end = origin + direction * (reach / length);
    struct Cast : b2RayCastCallback {
        std::vector<RaycastHit2D> hits;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            Collider2D* c = colliderOf(f);
            // Returning -1 makes Box2D ignore this fixture, while the 1 below carries on along the
            // full ray so that farther hits are reported too.
            if (!c) return -1;
            // Fixtures arrive in no fixed order, so for a collider of several pieces the smallest
            // fraction is kept.
            auto it = std::find_if(hits.begin(), hits.end(), [&](const RaycastHit2D& h) { return h.collider == c; });
            if (it == hits.end()) hits.push_back({c, fromB2(point), fromB2(normal), 0, fraction});
            else if (fraction < it->fraction) *it = {c, fromB2(point), fromB2(normal), 0, fraction};
            return 1;
        }
    } cast;
    world_->RayCast(&cast, toB2(origin), toB2(end));
    std::vector<RaycastHit2D> along;
    for (auto& h : cast.hits) {
        // A collider around the origin is in the result already, yet the ray may still enter
        // another of its pieces.
        if (std::find(inside.begin(), inside.end(), h.collider) != inside.end()) continue;
        // Fraction 0.25 of a reach of 10 is a distance of 2.5.
        h.distance = h.fraction * reach;
        along.push_back(h);
    }
    std::sort(along.begin(), along.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        // Equal distances fall back to the order of entry, so the result does not depend on
        // Box2D's traversal.
        return a.collider->sequence_ < b.collider->sequence_;
    });
    out.insert(out.end(), along.begin(), along.end());
    return out;
}

}  // namespace kibo
