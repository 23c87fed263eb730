#pragma once

namespace engine {
class GameObject;
}

namespace RateUs::View {

/// The rate-us popup built in code: five stars, the rate button and the close button.
class RateUsPopupTemplate {
public:
    static constexpr const char* Path = "popups/rate_us_popup";
    static constexpr int StarsCount = 5;

    static void Register();
    static void Build(engine::GameObject& root);
};

}  // namespace RateUs::View
