/*
 * Finds the nearest box a ray enters by testing the colliders one after another. The ray is moved
 * into each box's local space, where the box is axis-aligned, and clipped against its three pairs
 * of faces. The closest distance so far narrows the search for the colliders that follow.
 */
#include "platform/engine/Physics.h"

#include "platform/engine/BoxCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Slab test in the box's own space; `t` is in units of the local direction's length,
// which is the world distance because that direction is the world one mapped linearly.
bool Enter(Vector3 o, Vector3 d, Vector3 lo, Vector3 hi, float& t) {
    // Starting at 0 rejects boxes behind the origin and gives distance 0 from inside.
    float tMin = 0.f, tMax = std::numeric_limits<float>::max();
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z}, los[3] = {lo.x, lo.y, lo.z},
                his[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: the ray misses unless it starts between them, and
        // dividing would be meaningless.
        if (std::fabs(ds[i]) < 1e-12f) {
            if (os[i] < los[i] || os[i] > his[i]) return false;
            continue;
        }
        float t0 = (los[i] - os[i]) / ds[i], t1 = (his[i] - os[i]) / ds[i];
        if (t0 > t1) std::swap(t0, t1);
        tMin = std::max(tMin, t0);
        tMax = std::min(tMax, t1);
        if (tMin > tMax) return false;
    }
    t = tMin;
    return true;
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    hit = {};
    const float length = ray.direction.Magnitude();
    if (length <= 0.f) return false;
    const Vector3 dir = ray.direction / length;
    float best = maxDistance;
    for (BoxCollider* box : BoxCollider::All()) {
        if (!box->IsActiveAndEnabled() || box->IsDestroying()) continue;
        const GameObject* go = box->GetGameObject();
        if (!go || go->IsDestroying() || !(layerMask & (1 << go->Layer()))) continue;
        const Matrix4x4 toLocal = box->GetTransform()->WorldToLocalMatrix();
        const Vector3 o = toLocal.MultiplyPoint(ray.origin);
        // Not normalized again, so t stays a world distance. For a box of half size 1 scaled by 2,
        // seen from 10 away, the local origin is 5 away and the direction 0.5 long: (5 - 1) / 0.5
        // = 8.
        const Vector3 d = toLocal.MultiplyVector(dir);
        const Vector3 half = box->Size() * 0.5f;
        const Vector3 lo = box->Center() - half, hi = box->Center() + half;
        float t = 0.f;
        if (!Enter(o, d, lo, hi, t) || t > best) continue;
        // Testing hit.collider first lets a hit at exactly maxDistance count.
        if (hit.collider && t == best) continue;  // ties go to the older collider
        best = t;
        hit.collider = box;
        hit.distance = t;
        hit.point = ray.GetPoint(t);
    }
    return hit.collider != nullptr;
}

}  // namespace engine
