/*
 * Reads the two panel heights from an asset and insets a popup's content by them.
 */
#include "UI/Configs/MetaUIConfig.h"

#include "platform/engine/DataAsset.h"
#include "platform/ui/RectTransform.h"

namespace UI::Configs {

void MetaUIConfig::SetupLobbyPopupContentRectTransform(engine::ui::RectTransform& rectTransform) const {
    rectTransform.SetAnchorMax({1, 1});
    rectTransform.SetAnchorMin({0, 0});
    rectTransform.SetAnchoredPosition({0, 0});
    // With the anchors on the parent's corners the offsets are distances from its edges, and the
    // top one is negative because inward is down there. Deltas of 200 and 150 in a parent 1920
    // high leave 1570.
    rectTransform.SetOffsetMax({0, -topLobbyPanelYDeltaForLobbyPopups});
    rectTransform.SetOffsetMin({0, bottomLobbyPanelYDeltaForLobbyPopups});
}

MetaUIConfig MetaUIConfig::Load(const std::string& path) {
    const engine::DataAsset asset = engine::DataAsset::Read(path);
    MetaUIConfig config;
    config.topLobbyPanelYDeltaForLobbyPopups = asset["topLobbyPanelYDeltaForLobbyPopups"].Float();
    config.bottomLobbyPanelYDeltaForLobbyPopups = asset["bottomLobbyPanelYDeltaForLobbyPopups"].Float();
    return config;
}

}  // namespace UI::Configs
