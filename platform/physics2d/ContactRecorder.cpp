#include "platform/physics2d/ContactRecorder.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>

#include "platform/physics2d/Box2DConvert.h"
#include "platform/physics2d/Physics2D.h"

namespace engine {

using box2d_convert::FromB2;

void ContactRecorder::PreSolve(b2Contact* contact, const b2Manifold*) {
    if (_world.IsReportOnly(contact->GetFixtureA()) || _world.IsReportOnly(contact->GetFixtureB()))
        contact->SetEnabled(false);
}

void ContactRecorder::Record(b2Contact* contact, bool begin) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Physics2D::PendingContact p;
    p.a = _world.HandleOf(fa).Id();
    p.b = _world.HandleOf(fb).Id();
    p.begin = begin;
    p.trigger = fa->IsSensor() || fb->IsSensor();

    b2WorldManifold manifold;
    int pointCount = 0;
    if (!p.trigger) {
        contact->GetWorldManifold(&manifold);
        pointCount = contact->GetManifold()->pointCount;
    }
    if (pointCount > 0) {
        p.point = FromB2(manifold.points[0]);
        p.normal = FromB2(manifold.normal);
    } else {
        // Sensors (and ended contacts) carry no manifold: report the closest point between the shapes.
        b2DistanceInput input;
        input.proxyA.Set(fa->GetShape(), contact->GetChildIndexA());
        input.proxyB.Set(fb->GetShape(), contact->GetChildIndexB());
        input.transformA = fa->GetBody()->GetTransform();
        input.transformB = fb->GetBody()->GetTransform();
        input.useRadii = false;
        b2SimplexCache cache;
        cache.count = 0;
        b2DistanceOutput out;
        b2Distance(&out, &cache, &input);
        // Core shapes first, then push each witness out by its shape's radius: for an overlap
        // this lands in the middle of the overlapping region, for a gap in the middle of the gap.
        b2Vec2 pa = out.pointA, pb = out.pointB;
        if (out.distance > b2_epsilon) {
            const b2Vec2 n = (1.f / out.distance) * (pb - pa);
            pa += fa->GetShape()->m_radius * n;
            pb -= fb->GetShape()->m_radius * n;
        }
        p.point = FromB2(0.5f * (pa + pb));
    }
    _world.Record(p);
}

}  // namespace engine
