/*
 * Maps each named ease to its text name and its tweeny equation through one constant table.
 * Evaluate and Name index that table by enum value, while Parse searches it by name. A
 * compile-time check ties the row order to the enum, and Custom, which has no row, is handled
 * apart in each function.
 */
#include "platform/tween/Eases.h"

#include <tweeny.h>

#include <array>
#include <utility>

namespace tween {
namespace {

using E = tweeny::easing;

struct Entry {
    Ease ease;
    std::string_view name;
    float (*run)(float);
};

// Gives every equation the same plain function signature, so that its address fits in a table row.
// With a start of 0 and an end of 1, the result is the eased progress itself; the Back and Elastic
// eases may leave 0..1 on the way.
template <class Equation>
float Run(float t) {
    return Equation::template run<float>(t, 0.f, 1.f);
}

// A new ease needs a row at its enum position and a larger array size.
constexpr std::array<Entry, 31> kTable{{
    {Ease::Linear, "Linear", &Run<E::linearEasing>},
    {Ease::InSine, "InSine", &Run<E::sinusoidalInEasing>},
    {Ease::OutSine, "OutSine", &Run<E::sinusoidalOutEasing>},
    {Ease::InOutSine, "InOutSine", &Run<E::sinusoidalInOutEasing>},
    {Ease::InQuad, "InQuad", &Run<E::quadraticInEasing>},
    {Ease::OutQuad, "OutQuad", &Run<E::quadraticOutEasing>},
    {Ease::InOutQuad, "InOutQuad", &Run<E::quadraticInOutEasing>},
    {Ease::InCubic, "InCubic", &Run<E::cubicInEasing>},
    {Ease::OutCubic, "OutCubic", &Run<E::cubicOutEasing>},
    {Ease::InOutCubic, "InOutCubic", &Run<E::cubicInOutEasing>},
    {Ease::InQuart, "InQuart", &Run<E::quarticInEasing>},
    {Ease::OutQuart, "OutQuart", &Run<E::quarticOutEasing>},
    {Ease::InOutQuart, "InOutQuart", &Run<E::quarticInOutEasing>},
    {Ease::InQuint, "InQuint", &Run<E::quinticInEasing>},
    {Ease::OutQuint, "OutQuint", &Run<E::quinticOutEasing>},
    {Ease::InOutQuint, "InOutQuint", &Run<E::quinticInOutEasing>},
    {Ease::InExpo, "InExpo", &Run<E::exponentialInEasing>},
    {Ease::OutExpo, "OutExpo", &Run<E::exponentialOutEasing>},
    {Ease::InOutExpo, "InOutExpo", &Run<E::exponentialInOutEasing>},
    {Ease::InCirc, "InCirc", &Run<E::circularInEasing>},
    {Ease::OutCirc, "OutCirc", &Run<E::circularOutEasing>},
    {Ease::InOutCirc, "InOutCirc", &Run<E::circularInOutEasing>},
    {Ease::InElastic, "InElastic", &Run<E::elasticInEasing>},
    {Ease::OutElastic, "OutElastic", &Run<E::elasticOutEasing>},
    {Ease::InOutElastic, "InOutElastic", &Run<E::elasticInOutEasing>},
    {Ease::InBack, "InBack", &Run<E::backInEasing>},
    {Ease::OutBack, "OutBack", &Run<E::backOutEasing>},
    {Ease::InOutBack, "InOutBack", &Run<E::backInOutEasing>},
    {Ease::InBounce, "InBounce", &Run<E::bounceInEasing>},
    {Ease::OutBounce, "OutBounce", &Run<E::bounceOutEasing>},
    {Ease::InOutBounce, "InOutBounce", &Run<E::bounceInOutEasing>},
}};

// Direct indexing is only right while row i holds the enum value i. Two swapped rows, or an array
// size larger than the rows given, stop the build here.
constexpr bool InEnumOrder() {
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        if (static_cast<std::size_t>(kTable[i].ease) != i) return false;
    }
    return true;
}
static_assert(InEnumOrder(), "ease table must follow the enum");

}  // namespace

float Eases::Evaluate(Ease ease, float t) {
    // The exponential equations never quite reach 0 and 1; pin the ends.
    if (!(t > 0.f)) return 0.f;
    if (t >= 1.f) return 1.f;
    const auto index = static_cast<std::size_t>(ease);
    // Custom comes after the last row, so it yields the progress unchanged; its function lives in
    // the tween's settings, out of reach here.
    if (index >= kTable.size()) return t;
    return kTable[index].run(t);
}

std::string_view Eases::Name(Ease ease) {
    const auto index = static_cast<std::size_t>(ease);
    return index < kTable.size() ? kTable[index].name : std::string_view("Custom");
}

std::optional<Ease> Eases::Parse(std::string_view name) {
    for (const auto& e : kTable) {
        if (e.name == name) return e.ease;
    }
    // Custom is compared separately because the loop cannot find it, which keeps Parse the inverse
    // of Name.
    if (name == "Custom") return Ease::Custom;
    return std::nullopt;
}

}  // namespace tween
