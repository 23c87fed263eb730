#pragma once

#include <box2d/b2_world_callbacks.h>

namespace engine {

class Physics2D;

/// Box2D's contact listener: only records, so no game code runs inside the step.
class ContactRecorder final : public b2ContactListener {
public:
    explicit ContactRecorder(Physics2D& world) : _world(world) {}

    void BeginContact(b2Contact* contact) override { Record(contact, true); }
    void EndContact(b2Contact* contact) override { Record(contact, false); }
    /// Report-only shapes keep their manifold but are never solved.
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

private:
    void Record(b2Contact* contact, bool begin);

    Physics2D& _world;
};

}  // namespace engine
