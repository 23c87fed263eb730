/*
 * Checks rotation, interpolation and normalisation results against values worked out by hand. Most
 * quaternion checks rotate a vector and compare the result through ExpectNear, so they pin the
 * rotation itself and not how its components are stored. Several tables include degenerate input
 * such as zero or opposite vectors, where a plain formula would divide by zero or lose its axis.
 */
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

// Compares the two rotations, not the angle triples, because different triples can describe the
// same rotation.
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

TEST(Quaternion, FromToRotationTakesOneDirectionOntoAnother) {
    struct Case {
        Vector3 from, to;
    };
    // The third case turns a vector onto its exact opposite, where the cross product is zero and
    // gives no axis. The second pairs opposite directions with unequal lengths, so only direction
    // may matter.
    const Case cases[] = {{{0, 1, 0}, {1, 0, 0}},
                          {{0, 1, 0}, {0, -3, 0}},
                          {{1, 0, 0}, {-1, 0, 0}},
                          {{0, 0, 1}, {0, 0, 1}},
                          {{1, 2, 3}, {-2, 0.5f, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from.x << "," << c.from.y << "," << c.from.z << " to " << c.to.x << ","
                                          << c.to.y << "," << c.to.z);
        ExpectNear(Quaternion::FromToRotation(c.from, c.to) * c.from.Normalized(), c.to.Normalized());
    }
    EXPECT_EQ(Quaternion::FromToRotation({}, {1, 0, 0}), Quaternion::Identity());
}

TEST(Quaternion, LookRotationPointsForwardWithUpLeaningToTheGivenUp) {
    struct Case {
        const char* name;
        Vector3 forward, upwards, expectedForward, expectedUp;
    };
    // Up is made perpendicular to forward: (1, 1, 0.5) loses its z part along (0, 0, 1), leaving
    // (1, 1, 0), which normalises to 0.70711 in x and y.
    const Case cases[] = {
        {"identity", {0, 0, 1}, {0, 1, 0}, {0, 0, 1}, {0, 1, 0}},
        {"up to the left", {0, 0, 1}, {-1, 0, 0}, {0, 0, 1}, {-1, 0, 0}},
        {"up down", {0, 0, 1}, {0, -2, 0}, {0, 0, 1}, {0, -1, 0}},
        {"slanted up is squared", {0, 0, 1}, {1, 1, 0.5f}, {0, 0, 1}, {0.70711f, 0.70711f, 0}},
        {"looking right", {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 1, 0}},
        // No usable up: the shortest turn from (0, 0, 1) onto forward.
        {"zero up", {0, 0, 1}, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {"up along forward", {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, -1}},
        {"zero forward", {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Quaternion q = Quaternion::LookRotation(c.forward, c.upwards);
        ExpectNear(q * Vector3::Forward(), c.expectedForward);
        ExpectNear(q * Vector3::Up(), c.expectedUp);
    }
}

// Equal bounds would otherwise divide 3 by 0. The ordinary case is (1 - 0) / (4 - 0) = 0.25.
TEST(Mathf, InverseLerpWithEqualBoundsIsZero) {
    EXPECT_EQ(engine::Mathf::InverseLerp(2.f, 2.f, 5.f), 0.f);
    EXPECT_FLOAT_EQ(engine::Mathf::InverseLerp(0.f, 4.f, 1.f), 0.25f);
}

TEST(Vector, NormalizingZeroGivesZero) {
    EXPECT_EQ(Vector3().Normalized(), Vector3());
    EXPECT_TRUE(engine::Vector2().Normalized().IsFinite());
}

}  // namespace
