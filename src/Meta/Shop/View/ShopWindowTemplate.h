#pragma once

namespace engine {
class GameObject;
}

namespace Meta::Shop::View {

/// The shop popup built in code: the wallet, the settings and close buttons, and the
/// scrolling list of the offers, currency-pack and chest sections.
class ShopWindowTemplate {
public:
    static constexpr const char* Path = "windows/shop_window";

    static void Register();
    static void Build(engine::GameObject& root);
};

}  // namespace Meta::Shop::View
