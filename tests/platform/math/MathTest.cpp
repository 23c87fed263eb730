#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Rect.h"

#include <gtest/gtest.h>

namespace {

using engine::Quaternion;
using engine::Vector3;

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Quaternion, RotatesVectorsAboutZ) {
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3(1, 0, 0), {0, 1, 0});
    ExpectNear(Quaternion::AngleAxis(180, Vector3::Forward()) * Vector3(0, 1, 0), {0, -1, 0});
}

TEST(Quaternion, EulerRoundTrips) {
    const Vector3 cases[] = {{0, 0, 0}, {0, 0, 45}, {10, 20, 30}, {0, 0, 270}, {30, 300, 120}, {80, 10, 5}};
    for (auto e : cases) {
        Quaternion q = Quaternion::Euler(e);
        Quaternion back = Quaternion::Euler(q.EulerAngles());
        EXPECT_LT(Quaternion::Angle(q, back), 0.05f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST(Quaternion, InverseUndoesRotation) {
    Quaternion q = Quaternion::Euler(15, 40, 70);
    ExpectNear(q.Inverse() * (q * Vector3(1, 2, 3)), {1, 2, 3});
}

TEST(Mathf, InverseLerpWithEqualBoundsIsZero) {
    EXPECT_EQ(engine::Mathf::InverseLerp(2.f, 2.f, 5.f), 0.f);
    EXPECT_FLOAT_EQ(engine::Mathf::InverseLerp(0.f, 4.f, 1.f), 0.25f);
}

TEST(Vector, NormalizingZeroGivesZero) {
    EXPECT_EQ(Vector3().Normalized(), Vector3());
    EXPECT_TRUE(engine::Vector2().Normalized().IsFinite());
}

}  // namespace
