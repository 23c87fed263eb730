/*
 * Forwards buy and node clicks from one talents window at a time as the transmitter's own events.
 */
#include "Meta/Talents/Services/TalentsActionTransmitter.h"

#include "Meta/Talents/View/TalentsWindowView.h"

namespace Meta::Talents::Services {

void TalentsActionTransmitter::Release() {
    if (_buy) _buy->Dispose();
    if (_node) _node->Dispose();
    _buy.reset();
    _node.reset();
}

void TalentsActionTransmitter::Configure(View::TalentsWindowView& view) {
    // Comes before the root check, so the old window's listeners go even when the new view has no
    // root.
    Release();
    auto* root = view.Root();
    if (!root) return;
    _buy = root->AddEventListener<Events::BuyTalentClickEvent>(
        [this](Events::BuyTalentClickEvent& e) { _onBuyTalentClick.Raise(e.Id); });
    _node = root->AddEventListener<Events::TalentNodeClickEvent>(
        [this](Events::TalentNodeClickEvent& e) { _onTalentNodeClick.Raise(e.Id); });
}

}  // namespace Meta::Talents::Services
