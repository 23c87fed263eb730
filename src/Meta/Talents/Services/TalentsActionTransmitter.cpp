#include "Meta/Talents/Services/TalentsActionTransmitter.h"

#include "Meta/Talents/View/TalentsWindowView.h"

namespace Meta::Talents::Services {

void TalentsActionTransmitter::Configure(View::TalentsWindowView& view) {
    _buy = view.OnBuyTalentClick().Subscribe(
        [this](const std::string& id, const std::string&) { _onBuyTalentClick.Raise(id); });
    _node = view.OnTalentNodeClick().Subscribe([this](const std::string& id) { _onTalentNodeClick.Raise(id); });
}

}  // namespace Meta::Talents::Services
