#pragma once

#include "Meta/Talents/Configs/TalentNodeLevelData.h"
#include "Meta/Talents/TalentsCategory.h"
#include "platform/core/Event.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <memory>
#include <string>
#include <vector>

namespace Meta::Talents::Services {

class TalentsService;

/// What the craft, planet and engineering effect services share: at start-up they
/// apply their category's opened levels, then follow purchases of their category,
/// passing each on through their own OnTalentUnlocked before applying it (so its
/// listeners still see the values without the new level).
class CategoryTalentsService : public di::IInitializable, public di::IDisposable {
public:
    using Interfaces = di::Interfaces<>;
    using Level = Configs::TalentNodeLevelData;

    void Initialize() override;
    void Dispose() override;

    core::Event<const std::string&, const Level&>& OnTalentUnlocked() { return _onTalentUnlocked; }
    /// The category's opened levels that carry components, in order.
    std::vector<Level> GetOpenedLevels() const;

protected:
    CategoryTalentsService(std::shared_ptr<TalentsService> talents, TalentsCategory category);
    /// Called for every level with components, in order.
    virtual void ApplyLevel(const Level& level) = 0;

private:
    void OnTalentsServiceUnlocked(const std::string& id, const Level& level);

    std::shared_ptr<TalentsService> _talents;
    TalentsCategory _category;
    core::Event<const std::string&, const Level&> _onTalentUnlocked;
    core::Subscription _unlockListener;
};

}  // namespace Meta::Talents::Services
