/*
 * Checks the library's eases against equations worked out a second time in this file, and its
 * keyframe curves against values computed by hand. A table pairs an ease with its formula; one
 * test samples both sides of each pair and compares them. The curve tests build small curves and
 * read them inside, on and beyond their keys, including curves with one key, no keys or two keys
 * at the same time.
 */
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Defaults.h"
#include "platform/tween/Eases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using tween::AnimationCurve;
using tween::Ease;
using tween::Eases;

constexpr float kPi = 3.14159265358979f;

// The textbook ease equations, written out here independently of the library.
struct EaseCase {
    Ease ease;
    std::function<float(float)> formula;
};

// Four parabolas of equal steepness, each shifted so that its lowest point falls mid-bounce. For t
// = 0.5 the second applies: 0.5 - 0.5455 = -0.0455, whose square times 7.5625 is 0.0156, giving
// 0.7656.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

const EaseCase kEases[] = {
    {Ease::Linear, [](float t) { return t; }},
    {Ease::InSine, [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {Ease::OutSine, [](float t) { return std::sin(t * kPi / 2); }},
    {Ease::InOutSine, [](float t) { return -(std::cos(kPi * t) - 1) / 2; }},
    {Ease::InQuad, [](float t) { return t * t; }},
    {Ease::OutQuad, [](float t) { return 1 - (1 - t) * (1 - t); }},
    {Ease::InOutQuad, [](float t) { return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2; }},
    {Ease::InCubic, [](float t) { return t * t * t; }},
    {Ease::OutCubic, [](float t) { return 1 - std::pow(1 - t, 3.f); }},
    {Ease::InQuart, [](float t) { return std::pow(t, 4.f); }},
    {Ease::OutQuint, [](float t) { return 1 - std::pow(1 - t, 5.f); }},
    {Ease::InExpo, [](float t) { return std::pow(2.f, 10 * t - 10); }},
    {Ease::OutCirc, [](float t) { return std::sqrt(1 - (t - 1) * (t - 1)); }},
    {Ease::InBack,
     [](float t) {
         const float s = 1.70158f;
         return t * t * ((s + 1) * t - s);
     }},
    {Ease::OutBack,
     [](float t) {
         const float s = 1.70158f;
         // Measured back from the end, so t = 1 gives exactly 1. At t = 0.5 the result is about
         // 1.0877, past the end value.
         t -= 1;
         return t * t * ((s + 1) * t + s) + 1;
     }},
    {Ease::OutBounce, OutBounce},
    {Ease::InBounce, [](float t) { return 1 - OutBounce(1 - t); }},
    {Ease::OutElastic, [](float t) { return std::pow(2.f, -10 * t) * std::sin((t - 0.075f) * (2 * kPi) / 0.3f) + 1; }},
};

TEST(Eases, MatchTheirFormulasAndPinTheEnds) {
    const float samples[] = {0.f, 0.25f, 0.5f, 0.8f, 1.f};
    for (const auto& c : kEases) {
        const std::string name(Eases::Name(c.ease));
        for (float t : samples) {
            // The ends are fixed instead of computed because some formulas miss them: InExpo at 0
            // gives 2^-10, about 0.00098, which is outside the tolerance.
            const float expected = t == 0.f ? 0.f : (t == 1.f ? 1.f : c.formula(t));
            EXPECT_NEAR(Eases::Evaluate(c.ease, t), expected, 1e-4f) << name << " at " << t;
        }
        EXPECT_EQ(Eases::Evaluate(c.ease, -3.f), 0.f) << name;
        EXPECT_EQ(Eases::Evaluate(c.ease, 7.f), 1.f) << name;
    }
}

TEST(Eases, NamesRoundTripAndUnknownNamesAreRefused) {
    // Relies on the enumerators running without gaps from 0 to Custom; one placed after Custom
    // would not be checked.
    for (int i = 0; i <= static_cast<int>(Ease::Custom); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(Eases::Parse(Eases::Name(ease)), ease) << Eases::Name(ease);
    }
    EXPECT_EQ(Eases::Parse("OutBack"), Ease::OutBack);
    EXPECT_FALSE(Eases::Parse("outback").has_value());
    EXPECT_FALSE(Eases::Parse("").has_value());
    EXPECT_EQ(tween::Defaults::Ease, Ease::OutQuad);
}

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndClampsOutside) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 2);
    const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const AnimationCurve overshoot({{0, 0, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}});
    struct Case {
        const AnimationCurve* curve;
        float time;
        float expected;
    } cases[] = {
        {&line, 0.f, 0.f},        {&line, 0.25f, 0.5f},      {&line, 1.f, 2.f},          {&line, -1.f, 0.f},
        {&line, 3.f, 2.f},        {&smooth, 0.5f, 0.5f},     {&smooth, 0.25f, 0.15625f},  // 3s^2 - 2s^3
        {&overshoot, 0.5f, 1.2f}, {&overshoot, 0.75f, 1.1f}, {&overshoot, 2.f, 1.f},
    };
    // At 0.75 the overshoot curve is halfway between 1.2 and 1 with flat tangents, hence 1.1.
    for (const auto& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.time), c.expected, 1e-5f) << c.time;
}

TEST(AnimationCurve, DegenerateCurvesGiveSafeValues) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.f);
    EXPECT_EQ(AnimationCurve({{0.3f, 4.f, 0, 0}}).Evaluate(0.9f), 4.f);
    EXPECT_EQ(AnimationCurve::Linear(0, 0, 1, 1).Evaluate(std::nanf("")), 0.f);
    // Keys given out of order are sorted; a zero-length span does not divide by zero.
    AnimationCurve c({{1, 10, 0, 0}, {0, 0, 0, 0}, {1, 20, 0, 0}});
    EXPECT_EQ(c.Keys().front().time, 0.f);
    EXPECT_TRUE(std::isfinite(c.Evaluate(0.999f)));
    // Of two keys at the same time, the one given later decides the value from there on.
    EXPECT_EQ(c.Evaluate(1.f), 20.f);
    // The new key lands between existing ones, and reading exactly on it gives its value whatever
    // its tangents are.
    c.AddKey({0.5f, 5.f, 10.f, 10.f});
    EXPECT_NEAR(c.Evaluate(0.5f), 5.f, 1e-6f);
}

}  // namespace
