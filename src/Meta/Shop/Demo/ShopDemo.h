#pragma once

namespace Meta::Shop::Demo {

/// Scenes to look at: the shop popup with its offers over a sample wallet, and the
/// settings popup.
class ShopDemo {
public:
    static constexpr const char* SceneName = "ShopDemo";
    static constexpr const char* SettingsSceneName = "SettingsDemo";
    static void Register();
};

}  // namespace Meta::Shop::Demo
