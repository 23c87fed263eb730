/*
 * Turns unlocks from the whole talent tree into the effects of one category. Initialize replays
 * the levels already opened, and a subscription feeds later unlocks through the same ApplyLevel.
 * Initialize is meant to run once per object, since subclasses that sum values would count the
 * opened levels again.
 */
#include "Meta/Talents/Services/CategoryTalentsService.h"

#include "Meta/Talents/Services/TalentsService.h"

#include <stdexcept>
#include <utility>

namespace Meta::Talents::Services {

CategoryTalentsService::CategoryTalentsService(std::shared_ptr<TalentsService> talents, TalentsCategory category)
    : _talents(std::move(talents)), _category(category) {
    if (!_talents) throw std::invalid_argument("A talent effects service needs the talents service");
}

void CategoryTalentsService::Initialize() {
    _unlockListener = _talents->OnTalentUnlocked().Subscribe(
        [this](const std::string& id, const Level& level) { OnTalentsServiceUnlocked(id, level); });
    for (const Level& level : _talents->GetOpenedEcsTalentsData(_category)) ApplyLevel(level);
}

std::vector<CategoryTalentsService::Level> CategoryTalentsService::GetOpenedLevels() const {
    return _talents->GetOpenedEcsTalentsData(_category);
}

void CategoryTalentsService::Dispose() { _unlockListener.Reset(); }

void CategoryTalentsService::OnTalentsServiceUnlocked(const std::string& id, const Level& level) {
    // The component check is needed because the ApplyLevel overrides dereference EcsComponents
    // without testing it.
    if (!level.EcsComponents || _talents->GetTalentCategory(_talents->GetTalent(id)) != _category) return;
    _onTalentUnlocked.Raise(id, level);
    ApplyLevel(level);
}

}  // namespace Meta::Talents::Services
