#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <map>
#include <string>

namespace Meta::Talents::View {

class TalentsWindowView;
class TalentInfoPanel;
class TalentNode;
class ButtonShine;

/// What the talents tutorial reaches in the window: set by the template, the nodes by
/// the view when it builds the board.
class TalentsTutorialElements : public engine::Component {
public:
    engine::Handle<TalentsWindowView> View;
    engine::Handle<engine::ui::ScrollRect> Scroll;
    engine::Handle<engine::ui::RectTransform> TreeContainer;
    engine::Handle<TalentInfoPanel> InfoPanel;
    engine::Handle<engine::ui::RectTransform> InfoPanelHighlight, BuyButtonAnchor, ExitButtonAnchor;
    engine::Handle<ButtonShine> BuyButtonShine;
    const std::map<std::string, TalentNode*>* Nodes = nullptr;
};

}  // namespace Meta::Talents::View
