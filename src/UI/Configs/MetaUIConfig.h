#pragma once

#include <string>

namespace engine::ui {
class RectTransform;
}

namespace UI::Configs {

/// Heights, in canvas units, that lobby popups leave free for the lobby's top and
/// bottom panels.
struct MetaUIConfig {
    static constexpr const char* AssetPath = "configs/ui/MetaUIConfig";

    float topLobbyPanelYDeltaForLobbyPopups = 0;
    float bottomLobbyPanelYDeltaForLobbyPopups = 0;

    /// Stretches the rectangle over its parent's width and over its height less the
    /// two deltas.
    void SetupLobbyPopupContentRectTransform(engine::ui::RectTransform& rectTransform) const;

    /// Throws engine::DataAssetError naming the file and the bad value.
    static MetaUIConfig Load(const std::string& path = AssetPath);
};

}  // namespace UI::Configs
