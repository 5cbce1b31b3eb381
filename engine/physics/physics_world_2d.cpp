// PhysicsWorld2D and the registry behind the components. Index:
//   [state]      the world, its listener, pair bookkeeping and contact events
//   [registry]   colliders and bodies entering and leaving the world
//   [sync]       transforms, settings and shapes into Box2D
//   [step]       fixed steps, kinematic trigger overlaps, write-back
//   [dispatch]   contact callbacks after the step
#include "engine/physics/physics_world_2d.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/physics/contact_handlers_2d.h"
#include "engine/physics/physics_internal.h"
#include "engine/scene/game_object.h"
#include "engine/scene/player_loop.h"
#include "engine/scene/transform.h"

namespace eng {
namespace physics {
namespace {

// ---- [state] ----

constexpr const char* kLoopSystem = "physics";
/// Smallest circle radius and polygon edge that make a shape (Box2D merges corners closer than this).
constexpr float kMinSize = b2_linearSlop;
/// Relative change of the shape matrix below which a shape is not rebuilt (rounding while turning).
constexpr float kShapeTolerance = 1e-4f;

struct PairKey {
    uint64_t a = 0, b = 0; // a < b
    bool operator==(const PairKey&) const = default;
};
struct PairHash {
    size_t operator()(const PairKey& k) const { return std::hash<uint64_t>()(k.a * 0x9E3779B97F4A7C15ull ^ k.b); }
};
struct PairState {
    int touching = 0; // fixture contacts between the two colliders
    bool trigger = false;
    /// All its contacts ended while a collider was being rebuilt: an end is reported only if the pair does
    /// not touch again in the next step.
    bool suspended = false;
};

struct ContactEvent {
    Ref<Collider2D> a, b;
    bool begin = true;
    bool trigger = false;
    Vec2 point{};
    Vec2 normal{};           // from a towards b
    Vec2 relativeVelocity{}; // b's velocity relative to a's
};

/// A fixture pair found by the kinematic trigger pass (fixtures ordered by address).
struct FixturePair {
    b2Fixture* a = nullptr;
    b2Fixture* b = nullptr;
    bool operator==(const FixturePair&) const = default;
    bool operator<(const FixturePair& o) const { return a != o.a ? a < o.a : b < o.b; }
};

uint64_t Pack(const Object& o) {
    return (uint64_t(o.handleIndex()) << 32) | o.handleGeneration();
}
Collider2D* Unpack(uint64_t handle) {
    // Only colliders are ever packed into fixtures, and the generation check makes a dead one read as null.
    return static_cast<Collider2D*>(Object::Resolve(uint32_t(handle >> 32), uint32_t(handle & 0xFFFFFFFFu)));
}

struct WorldState : b2ContactListener {
    b2World world{b2Vec2(0.0f, -9.81f)};
    std::vector<Collider2D*> colliders;
    std::vector<Rigidbody2D*> bodies;
    std::unordered_map<PairKey, PairState, PairHash> pairs;
    std::vector<ContactEvent> events;
    std::vector<uint64_t> rebuilding; // colliders whose fixtures are being replaced right now
    std::unordered_map<uintptr_t, uint64_t> handleByFixtureKey;
    uintptr_t nextFixtureKey = 1;
    std::vector<FixturePair> kinematicPairs, kinematicScratch;
    ColliderOutline2D outline;
    std::vector<std::vector<Vec2>> pieces;
    double accumulator = 0;
    uint64_t steps = 0;
    uint64_t nextOrder = 1;
    int dispatchDepth = 0;

    WorldState() {
        world.SetContactListener(this);
        world.SetAllowSleeping(false);
    }

    void Touch(b2Fixture* fa, b2Fixture* fb, bool begin, const b2Contact* contact);
    void BeginContact(b2Contact* c) override { Touch(c->GetFixtureA(), c->GetFixtureB(), true, c); }
    void EndContact(b2Contact* c) override { Touch(c->GetFixtureA(), c->GetFixtureB(), false, c); }
};

WorldState& S() {
    // Never destroyed: components torn down during static destruction still unregister from it.
    static WorldState* state = new WorldState();
    return *state;
}

/// The event with the collider that was enabled first as its `a` (it hears first).
ContactEvent Ordered(ContactEvent e) {
    Collider2D* a = e.a.get();
    Collider2D* b = e.b.get();
    if (a && b && PhysicsAccess::Of(*b).order < PhysicsAccess::Of(*a).order) {
        std::swap(e.a, e.b);
        e.normal = -e.normal;
        e.relativeVelocity = -e.relativeVelocity;
    }
    return e;
}

bool Rebuilding(uint64_t handle) {
    auto& r = S().rebuilding;
    return std::find(r.begin(), r.end(), handle) != r.end();
}

/// The handle of the collider a fixture belongs to (0: none, or gone).
uint64_t HandleOf(b2Fixture* fixture) {
    const auto& keys = S().handleByFixtureKey;
    const auto it = keys.find(fixture->GetUserData().pointer);
    return it == keys.end() ? 0 : it->second;
}

void WorldState::Touch(b2Fixture* fa, b2Fixture* fb, bool begin, const b2Contact* contact) {
    uint64_t ha = HandleOf(fa), hb = HandleOf(fb);
    if (ha == hb || ha == 0 || hb == 0) return;
    const bool swapped = ha > hb;
    PairKey key = swapped ? PairKey{hb, ha} : PairKey{ha, hb};
    auto it = pairs.find(key);
    if (begin) {
        if (it == pairs.end()) it = pairs.emplace(key, PairState{0, fa->IsSensor() || fb->IsSensor(), false}).first;
        PairState& p = it->second;
        if (p.touching++ > 0) return;
        const bool trigger = fa->IsSensor() || fb->IsSensor();
        if (p.suspended) {
            p.suspended = false;
            // Touching again right after a rebuild: nothing happened for the game, unless the contact changed
            // kind (a collider became a trigger), which ends the old kind and begins the new one.
            if (p.trigger == trigger) return;
            ContactEvent end;
            end.a = Unpack(key.a);
            end.b = Unpack(key.b);
            end.begin = false;
            end.trigger = p.trigger;
            events.push_back(Ordered(end));
            p.trigger = trigger;
        }
        ContactEvent e;
        e.a = Unpack(key.a);
        e.b = Unpack(key.b);
        e.begin = true;
        e.trigger = p.trigger;
        if (contact && !p.trigger) {
            b2WorldManifold m;
            contact->GetWorldManifold(&m);
            const int count = contact->GetManifold()->pointCount;
            Vec2 point{};
            for (int i = 0; i < count; ++i)
                point += FromB2(m.points[i]);
            if (count > 0) point = point / float(count);
            // Box2D's normal points from fixture A to fixture B; the event's from its a to its b.
            Vec2 normal = FromB2(m.normal) * (swapped ? -1.0f : 1.0f);
            b2Body* ba = (swapped ? fb : fa)->GetBody();
            b2Body* bb = (swapped ? fa : fb)->GetBody();
            e.point = point;
            e.normal = normal;
            e.relativeVelocity = FromB2(bb->GetLinearVelocityFromWorldPoint(ToB2(point))) -
                                 FromB2(ba->GetLinearVelocityFromWorldPoint(ToB2(point)));
        }
        events.push_back(Ordered(e));
        return;
    }
    if (it == pairs.end()) return;
    PairState& p = it->second;
    if (p.touching > 0 && --p.touching > 0) return;
    if (Rebuilding(key.a) || Rebuilding(key.b)) {
        p.suspended = true;
        return;
    }
    ContactEvent e;
    e.a = Unpack(key.a);
    e.b = Unpack(key.b);
    e.begin = false;
    e.trigger = p.trigger;
    pairs.erase(it);
    events.push_back(Ordered(e));
}

/// Pairs whose contacts ended in a rebuild and did not come back in the step after it end now.
void SettleSuspended() {
    auto& s = S();
    for (auto it = s.pairs.begin(); it != s.pairs.end();) {
        if (it->second.suspended && it->second.touching == 0) {
            ContactEvent e;
            e.a = Unpack(it->first.a);
            e.b = Unpack(it->first.b);
            e.begin = false;
            e.trigger = it->second.trigger;
            s.events.push_back(Ordered(e));
            it = s.pairs.erase(it);
        } else {
            ++it;
        }
    }
}

// ---- [registry] ----

/// Ends the kinematic trigger pairs of a fixture about to be destroyed (Box2D ends its own contacts).
void ForgetKinematicPairs(b2Fixture* f) {
    auto& s = S();
    for (size_t i = 0; i < s.kinematicPairs.size();) {
        FixturePair p = s.kinematicPairs[i];
        if (p.a == f || p.b == f) {
            s.kinematicPairs.erase(s.kinematicPairs.begin() + long(i));
            s.Touch(p.a, p.b, false, nullptr);
        } else {
            ++i;
        }
    }
}

void DestroyFixtures(Collider2D::State& st) {
    for (b2Fixture* f : st.fixtures) {
        ForgetKinematicPairs(f);
        if (st.body) st.body->DestroyFixture(f);
    }
    st.fixtures.clear();
    st.built = false;
}

/// Takes a collider's fixtures (and its own body) out of the world.
void Detach(Collider2D::State& st) {
    DestroyFixtures(st);
    if (st.ownsBody && st.body) S().world.DestroyBody(st.body);
    st.body = nullptr;
    st.ownsBody = false;
    st.attached.Reset();
}

/// Detach while the collider stays in the world: contacts it had are not reported as ended unless the
/// rebuilt collider no longer touches after the next step.
void DetachForRebuild(Collider2D::State& st, bool keepBody) {
    auto& s = S();
    s.rebuilding.push_back(st.handle);
    if (keepBody) {
        DestroyFixtures(st);
    } else {
        Detach(st);
    }
    s.rebuilding.pop_back();
}

} // namespace

b2World& World() {
    return S().world;
}
const std::vector<Collider2D*>& Colliders() {
    return S().colliders;
}

Collider2D* ColliderOf(const b2Fixture* fixture) {
    if (!fixture) return nullptr;
    const uint64_t handle = HandleOf(const_cast<b2Fixture*>(fixture));
    return handle ? Unpack(handle) : nullptr;
}

bool Queryable(const Collider2D& c, uint32_t layerMask) {
    if (!c.isActiveAndEnabled() || (c.isTrigger && !Physics2D::queriesHitTriggers)) return false;
    const int layer = c.layer();
    return layer >= 0 && layer < 32 && (layerMask & (1u << layer)) != 0;
}

/// The colliders of `go` look for their Rigidbody2D again at the next sync.
void FindBodiesAgain(const GameObject* go) {
    for (Collider2D* c : S().colliders)
        if (c->gameObject() == go) PhysicsAccess::Of(*c).findBody = true;
}

void Register(Collider2D& c) {
    auto& st = PhysicsAccess::Of(c);
    if (st.registered) return;
    st.registered = true;
    st.findBody = true;
    st.handle = Pack(c);
    st.fixtureKey = S().nextFixtureKey++;
    S().handleByFixtureKey[st.fixtureKey] = st.handle;
    st.order = S().nextOrder++;
    S().colliders.push_back(&c);
}

void Unregister(Collider2D& c) {
    auto& st = PhysicsAccess::Of(c);
    if (!st.registered) return;
    Detach(st);
    st.registered = false;
    S().handleByFixtureKey.erase(st.fixtureKey);
    st.fixtureKey = 0;
    std::erase(S().colliders, &c);
}

void Register(Rigidbody2D& rb) {
    auto& st = PhysicsAccess::Of(rb);
    if (st.registered) return;
    st.registered = true;
    S().bodies.push_back(&rb);
    FindBodiesAgain(rb.gameObject());
}

void Unregister(Rigidbody2D& rb) {
    auto& st = PhysicsAccess::Of(rb);
    if (!st.registered) return;
    st.registered = false;
    std::erase(S().bodies, &rb);
    FindBodiesAgain(rb.gameObject());
    if (!st.body) return;
    // Its colliders lose their fixtures with the body; those still enabled become static ones at the next
    // sync (without reporting their contacts as ended in between).
    // When the whole object is going inactive its colliders go too, and their contacts simply end.
    const bool objectStays = rb.gameObject() && rb.gameObject()->activeInHierarchy();
    for (Collider2D* c : S().colliders) {
        auto& cs = PhysicsAccess::Of(*c);
        if (cs.body != st.body || cs.ownsBody) continue;
        if (objectStays)
            DetachForRebuild(cs, true);
        else
            DestroyFixtures(cs);
        cs.body = nullptr;
        cs.attached.Reset();
    }
    st.velocity = FromB2(st.body->GetLinearVelocity());
    st.angularVelocity = st.body->GetAngularVelocity();
    for (b2Fixture* f = st.body->GetFixtureList(); f; f = f->GetNext())
        ForgetKinematicPairs(f);
    S().world.DestroyBody(st.body);
    st.body = nullptr;
}

namespace {

// ---- [sync] ----

Pose2D PoseOf(const Transform& t) {
    const Affine2& m = t.localToWorld();
    return {{m.tx, m.ty}, t.rotation()};
}

ShapeMatrix2D ShapeOf(const Transform& t, float rotationDegrees) {
    const Affine2& m = t.localToWorld();
    const float r = rotationDegrees * Mathf::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
    return {cs * m.a + sn * m.b, -sn * m.a + cs * m.b, cs * m.c + sn * m.d, -sn * m.c + cs * m.d};
}

bool Near(const ShapeMatrix2D& x, const ShapeMatrix2D& y) {
    const float scale = std::max({1.0f, std::fabs(x.a), std::fabs(x.b), std::fabs(x.c), std::fabs(x.d)});
    const float tol = kShapeTolerance * scale;
    return std::fabs(x.a - y.a) <= tol && std::fabs(x.b - y.b) <= tol && std::fabs(x.c - y.c) <= tol &&
           std::fabs(x.d - y.d) <= tol;
}

b2BodyType BodyType(RigidbodyType2D t) {
    switch (t) {
    case RigidbodyType2D::Dynamic:
        return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        return b2_staticBody;
    }
    return b2_dynamicBody;
}

void SyncBody(Rigidbody2D& rb) {
    auto& st = PhysicsAccess::Of(rb);
    const Transform* t = rb.transform();
    if (!t) return;
    const Pose2D now = PoseOf(*t);
    if (!st.body) {
        b2BodyDef def;
        def.type = BodyType(rb.bodyType);
        def.position = ToB2(now.position);
        def.angle = now.rotation * Mathf::Deg2Rad;
        def.linearVelocity = ToB2(st.velocity);
        def.angularVelocity = st.angularVelocity;
        def.gravityScale = rb.gravityScale;
        def.fixedRotation = rb.freezeRotation;
        def.enabled = rb.simulated;
        st.body = S().world.CreateBody(&def);
        st.pose = now;
        st.type = rb.bodyType;
        st.gravityScale = rb.gravityScale;
        st.simulated = rb.simulated;
        st.freezeRotation = rb.freezeRotation;
        return;
    }
    b2Body* body = st.body;
    if (st.type != rb.bodyType) {
        body->SetType(BodyType(rb.bodyType));
        st.type = rb.bodyType;
    }
    if (st.gravityScale != rb.gravityScale) body->SetGravityScale(st.gravityScale = rb.gravityScale);
    if (st.freezeRotation != rb.freezeRotation) body->SetFixedRotation(st.freezeRotation = rb.freezeRotation);
    if (st.simulated != rb.simulated) body->SetEnabled(st.simulated = rb.simulated);
    if (!(now == st.pose)) {
        body->SetTransform(ToB2(now.position), now.rotation * Mathf::Deg2Rad);
        body->SetAwake(true);
        st.pose = now;
    }
}

void AddFixtures(Collider2D& c, Collider2D::State& st, const ColliderOutline2D& outline, const ShapeMatrix2D& m) {
    auto& s = S();
    b2FixtureDef def;
    def.isSensor = c.isTrigger;
    def.density = std::max(0.0f, c.density);
    def.friction = std::max(0.0f, c.friction);
    def.restitution = std::max(0.0f, c.bounciness);
    def.userData.pointer = st.fixtureKey;
    if (outline.isCircle) {
        const float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
        const float radius = outline.radius * std::max(sx, sy);
        if (!(radius >= kMinSize) || !std::isfinite(radius)) {
            if (!st.warned)
                Log::Warning("the circle collider on %s is too small to collide", c.gameObject()->name.c_str());
            st.warned = true;
            return;
        }
        b2CircleShape circle;
        circle.m_p = ToB2(m.Apply(outline.center));
        circle.m_radius = radius;
        def.shape = &circle;
        st.fixtures.push_back(st.body->CreateFixture(&def));
        return;
    }
    std::vector<Vec2> points = outline.points; // rebuilds are rare; this copy is not per frame
    for (Vec2& p : points)
        p = m.Apply(p);
    bool finite = true;
    for (Vec2 p : points)
        finite = finite && std::isfinite(p.x) && std::isfinite(p.y);
    if (!finite || !SplitConvex(points, b2_maxPolygonVertices, kMinSize, s.pieces)) {
        if (!st.warned)
            Log::Warning("the collider on %s has no area (it needs three distinct corners); it has no shape",
                         c.gameObject()->name.c_str());
        st.warned = true;
        return;
    }
    for (const auto& piece : s.pieces) {
        b2Vec2 v[b2_maxPolygonVertices];
        for (size_t i = 0; i < piece.size(); ++i)
            v[i] = ToB2(piece[i]);
        b2PolygonShape polygon;
        polygon.Set(v, int32(piece.size()));
        def.shape = &polygon;
        st.fixtures.push_back(st.body->CreateFixture(&def));
    }
}

void SyncCollider(Collider2D& c) {
    auto& s = S();
    auto& st = PhysicsAccess::Of(c);
    const Transform* t = c.transform();
    if (!t) return;

    // Which body: its object's live Rigidbody2D, else one of its own. The Rigidbody2D is looked up again
    // only when one of the object's bodies came or went.
    if (st.findBody) {
        st.candidate = c.GetComponent<Rigidbody2D>();
        st.findBody = false;
    }
    Rigidbody2D* rb = st.candidate.get();
    b2Body* want = nullptr;
    if (rb) {
        auto& rs = PhysicsAccess::Of(*rb);
        want = rs.registered ? rs.body : nullptr;
        if (!want) rb = nullptr;
    }
    const bool wrongBody = st.body && (rb ? st.body != want : !st.ownsBody);
    if (wrongBody) DetachForRebuild(st, false);
    const Pose2D now = PoseOf(*t);
    if (!st.body) {
        if (rb) {
            st.body = want;
            st.attached = rb;
        } else {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = ToB2(now.position);
            def.angle = now.rotation * Mathf::Deg2Rad;
            st.body = s.world.CreateBody(&def);
            st.ownsBody = true;
            st.pose = now;
        }
    } else if (st.ownsBody && !(now == st.pose)) {
        st.body->SetTransform(ToB2(now.position), now.rotation * Mathf::Deg2Rad);
        st.pose = now;
    }

    // Shape: rebuilt only when the outline, the scale part of the transform or the material changed.
    ColliderOutline2D& outline = s.outline;
    outline.isCircle = false;
    outline.center = {};
    outline.radius = 0;
    outline.points.clear();
    c.GetOutline(outline);
    const Affine2& world = t->localToWorld();
    const ShapeMatrix2D linear{world.a, world.b, world.c, world.d};
    if (!(linear == st.seenLinear) || now.rotation != st.seenRotation) {
        st.seenLinear = linear;
        st.seenRotation = now.rotation;
        st.seenShape = ShapeOf(*t, now.rotation);
    }
    const ShapeMatrix2D& m = st.seenShape;
    const bool same = st.built && outline == st.outline && Near(m, st.shape) && st.isTrigger == c.isTrigger &&
                      st.density == c.density && st.friction == c.friction && st.bounciness == c.bounciness;
    if (same) return;
    if (st.built || !st.fixtures.empty()) DetachForRebuild(st, true);
    if (outline != st.outline) st.warned = false;
    st.outline = outline;
    st.shape = m;
    st.isTrigger = c.isTrigger;
    st.density = c.density;
    st.friction = c.friction;
    st.bounciness = c.bounciness;
    AddFixtures(c, st, outline, m);
    st.built = true;
}

// ---- [step] ----

/// Box2D only makes contacts that involve a dynamic body; a trigger on a kinematic body should still see
/// static and kinematic colliders (a dragged item over a drop zone). This pass finds those overlaps after
/// each step and feeds them into the same pair bookkeeping.
void KinematicTriggerPass() {
    auto& s = S();
    auto& now = s.kinematicScratch;
    now.clear();
    struct Query : b2QueryCallback {
        b2Fixture* self = nullptr;
        std::vector<FixturePair>* out = nullptr;
        bool ReportFixture(b2Fixture* other) override {
            b2Body* ob = other->GetBody();
            if (ob == self->GetBody() || ob->GetType() == b2_dynamicBody) return true;
            if (!self->IsSensor() && !other->IsSensor()) return true;
            // Two kinematic bodies see each other twice; keep the pair once.
            if (ob->GetType() == b2_kinematicBody && other < self) return true;
            if (!b2TestOverlap(self->GetShape(), 0, other->GetShape(), 0, self->GetBody()->GetTransform(),
                               ob->GetTransform()))
                return true;
            out->push_back(self < other ? FixturePair{self, other} : FixturePair{other, self});
            return true;
        }
    } query;
    query.out = &now;
    for (Rigidbody2D* rb : s.bodies) {
        b2Body* body = PhysicsAccess::Of(*rb).body;
        if (!body || body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            query.self = f;
            s.world.QueryAABB(&query, f->GetAABB(0));
        }
    }
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());
    // Ended: in the old list only; begun: in the new list only.
    auto& old = s.kinematicPairs;
    size_t i = 0, j = 0;
    while (i < old.size() || j < now.size()) {
        if (j == now.size() || (i < old.size() && old[i] < now[j])) {
            s.Touch(old[i].a, old[i].b, false, nullptr);
            ++i;
        } else if (i == old.size() || now[j] < old[i]) {
            s.Touch(now[j].a, now[j].b, true, nullptr);
            ++j;
        } else {
            ++i, ++j;
        }
    }
    std::swap(old, now);
}

void Step(float dt, bool first) {
    auto& s = S();
    // MovePosition / MoveRotation: a velocity that gets there in this step, taken back after it.
    for (Rigidbody2D* rb : s.bodies) {
        auto& st = PhysicsAccess::Of(*rb);
        if (!st.body || !(st.hasMovePosition || st.hasMoveRotation) || !first) continue;
        st.velocity = FromB2(st.body->GetLinearVelocity());
        st.angularVelocity = st.body->GetAngularVelocity();
        if (st.hasMovePosition)
            st.body->SetLinearVelocity(ToB2((st.movePosition - FromB2(st.body->GetPosition())) / dt));
        if (st.hasMoveRotation)
            st.body->SetAngularVelocity(Mathf::DeltaAngle(st.body->GetAngle() * Mathf::Rad2Deg, st.moveRotation) *
                                        Mathf::Deg2Rad / dt);
    }
    s.world.Step(dt, PhysicsWorld2D::velocityIterations, PhysicsWorld2D::positionIterations);
    ++s.steps;
    for (Rigidbody2D* rb : s.bodies) {
        auto& st = PhysicsAccess::Of(*rb);
        if (!st.body || !(st.hasMovePosition || st.hasMoveRotation) || !first) continue;
        if (st.hasMovePosition) st.body->SetLinearVelocity(ToB2(st.velocity));
        if (st.hasMoveRotation) st.body->SetAngularVelocity(st.angularVelocity);
        st.hasMovePosition = st.hasMoveRotation = false;
    }
    KinematicTriggerPass();
    SettleSuspended();
}

void WriteBack() {
    for (Rigidbody2D* rb : S().bodies) {
        auto& st = PhysicsAccess::Of(*rb);
        Transform* t = rb->transform();
        if (!st.body || !t || st.body->GetType() == b2_staticBody || !st.body->IsEnabled()) continue;
        const Vec2 p = FromB2(st.body->GetPosition());
        const float degrees = st.body->GetAngle() * Mathf::Rad2Deg;
        Pose2D now = PoseOf(*t);
        if (now.position != p) t->SetPosition({p.x, p.y, t->position().z});
        if (!rb->freezeRotation && !Mathf::Approximately(Mathf::DeltaAngle(now.rotation, degrees), 0.0f))
            t->SetRotation(degrees);
        st.pose = PoseOf(*t);
    }
}

// ---- [dispatch] ----

/// The handlers of one delivery (Dispatch never nests, so one list serves).
std::vector<Ref<Behaviour>>& HandlerScratch() {
    static std::vector<Ref<Behaviour>> list;
    return list;
}

/// Sides (self, other) whose enter could not be told in this dispatch because the other was destroyed
/// first; their exit is not told either, so every exit a handler hears follows an enter it heard.
std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>>& UntoldEnters() {
    static std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> list;
    return list;
}

/// Calls the handlers of `self`'s object about its contact with `other`.
void Deliver(const ContactEvent& e, bool fromA) {
    auto& s = S();
    const Ref<Collider2D>& selfRef = fromA ? e.a : e.b;
    const Ref<Collider2D>& otherRef = fromA ? e.b : e.a;
    Collider2D* self = selfRef.get();
    if (!self || !self->gameObject() || !self->gameObject()->activeInHierarchy()) return;
    auto& untold = UntoldEnters();
    const auto side = std::make_pair(selfRef, otherRef);
    if (e.begin && !otherRef) {
        untold.push_back(side);
        return;
    }
    if (!e.begin && std::find(untold.begin(), untold.end(), side) != untold.end()) return;
    auto& handlers = HandlerScratch();
    handlers.clear();
    for (const auto& c : self->gameObject()->components()) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b || !b->isActiveAndEnabled()) continue;
        if (e.trigger ? dynamic_cast<ITriggerHandler2D*>(b) != nullptr
                      : dynamic_cast<ICollisionHandler2D*>(b) != nullptr)
            handlers.emplace_back(b);
    }
    ++s.dispatchDepth;
    for (size_t i = 0; i < handlers.size(); ++i) {
        // Every call may have destroyed or deactivated anything, this object and the other one included.
        Behaviour* b = handlers[i].get();
        if (!b || !b->isActiveAndEnabled()) continue;
        Collider2D* other = otherRef.get();
        if (e.trigger) {
            auto* h = dynamic_cast<ITriggerHandler2D*>(b);
            if (e.begin) {
                if (!other) break;
                h->OnTriggerEnter2D(*other);
            } else {
                h->OnTriggerExit2D(other);
            }
        } else {
            Collision2D collision;
            collision.collider = other;
            collision.otherCollider = selfRef.get();
            collision.rigidbody = other ? other->attachedRigidbody() : nullptr;
            if (e.begin) {
                if (!other) break;
                collision.point = e.point;
                collision.normal = fromA ? e.normal : -e.normal;
                collision.relativeVelocity = fromA ? e.relativeVelocity : -e.relativeVelocity;
                dynamic_cast<ICollisionHandler2D*>(b)->OnCollisionEnter2D(collision);
            } else {
                dynamic_cast<ICollisionHandler2D*>(b)->OnCollisionExit2D(collision);
            }
        }
    }
    --s.dispatchDepth;
}

void Dispatch() {
    auto& s = S();
    if (s.dispatchDepth > 0) return; // a handler that steps the world: its events go out with these
    // By index: handlers that deactivate colliders add end events, which go out in this same pass.
    for (size_t i = 0; i < s.events.size(); ++i) {
        const ContactEvent e = s.events[i];
        Deliver(e, true);
        Deliver(e, false);
    }
    s.events.clear();
    UntoldEnters().clear();
}

} // namespace
} // namespace physics

// ---- PhysicsWorld2D ----

using namespace physics;

void PhysicsWorld2D::Install() {
    S().accumulator = 0;
    PlayerLoop::AddSystem(LoopPhase::Physics, kLoopSystem, [] { Tick(); });
}

void PhysicsWorld2D::Uninstall() {
    PlayerLoop::RemoveSystem(kLoopSystem);
    S().accumulator = 0;
}

bool PhysicsWorld2D::installed() {
    return PlayerLoop::HasSystem(kLoopSystem);
}

Vec2 PhysicsWorld2D::gravity() {
    return FromB2(S().world.GetGravity());
}
void PhysicsWorld2D::SetGravity(Vec2 g) {
    S().world.SetGravity(ToB2(g));
}

void PhysicsWorld2D::SyncTransforms() {
    auto& s = S();
    if (s.world.IsLocked()) return;
    // By index: a collider's GetOutline is game code in principle and must not break the walk.
    for (size_t i = 0; i < s.bodies.size(); ++i)
        SyncBody(*s.bodies[i]);
    for (size_t i = 0; i < s.colliders.size(); ++i)
        SyncCollider(*s.colliders[i]);
}

void PhysicsWorld2D::Tick() {
    auto& s = S();
    const float fixed = fixedDeltaTime > 0 ? fixedDeltaTime : 1.0f / 50.0f;
    s.accumulator += Time::deltaTime;
    SyncTransforms();
    int steps = 0;
    // A little slack: frames of 1/60 s add up to 1/50 s with rounding that must not delay a step.
    while (s.accumulator + 1e-6 >= fixed && steps < std::max(1, maxSubSteps)) {
        Step(fixed, steps == 0);
        s.accumulator -= fixed;
        ++steps;
    }
    if (s.accumulator >= fixed) s.accumulator = std::fmod(s.accumulator, double(fixed));
    if (s.accumulator < 0) s.accumulator = 0;
    if (steps > 0) WriteBack();
    Dispatch();
}

void PhysicsWorld2D::Simulate(float seconds) {
    if (!(seconds > 0)) return;
    SyncTransforms();
    Step(seconds, true);
    WriteBack();
    Dispatch();
}

uint64_t PhysicsWorld2D::stepCount() {
    return S().steps;
}
int PhysicsWorld2D::bodyCount() {
    return S().world.GetBodyCount();
}
int PhysicsWorld2D::fixtureCount() {
    int n = 0;
    for (const b2Body* b = S().world.GetBodyList(); b; b = b->GetNext())
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
            ++n;
    return n;
}

} // namespace eng
