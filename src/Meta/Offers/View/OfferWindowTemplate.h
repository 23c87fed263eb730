#pragma once

namespace engine {
class GameObject;
}

namespace Meta::Offers::View {

/// The offer popup built in code: the two start bundles' cards and the close button.
class OfferWindowTemplate {
public:
    static constexpr const char* Path = "popups/offer_offer_popup";

    static void Register();
    static void Build(engine::GameObject& root);
};

}  // namespace Meta::Offers::View
