#pragma once

namespace engine {
class GameObject;
}

namespace Meta::Offers::View {

/// The offers' cards built in code: the no-ads card and the two bundle cards.
class OfferCardTemplates {
public:
    static constexpr const char* NoAdsCardPath = "offers/no_ads_card";
    static constexpr const char* BundleCardPath = "offers/bundle_card";
    static constexpr const char* MegaBundleCardPath = "offers/mega_bundle_card";
    static constexpr float CardWidth = 900.f;
    static constexpr float CardHeight = 300.f;

    static void Register();
    static void BuildNoAdsCard(engine::GameObject& root);
    static void BuildBundleCard(engine::GameObject& root);
    static void BuildMegaBundleCard(engine::GameObject& root);
};

}  // namespace Meta::Offers::View
