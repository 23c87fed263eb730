#pragma once

#include "Infrastructure/UserProfile/IStartItemsCatalog.h"
#include "Meta/Talents/Configs/TalentTreeData.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace Meta::Talents::Services {

/// The talent side of the new player's start data: a start talent must be a node of
/// the tree. Knows no modules; the modules side answers for those.
class TalentsStartItemsCatalog final : public Infrastructure::UserProfile::IStartItemsCatalog {
public:
    using Interfaces = di::Interfaces<Infrastructure::UserProfile::IStartItemsCatalog>;
    using Inject = di::Args<std::shared_ptr<Configs::TalentTreeData>>;
    explicit TalentsStartItemsCatalog(std::shared_ptr<Configs::TalentTreeData> tree);

    bool HasTalent(const std::string& talentId) const override;
    std::optional<int32_t> GetModuleLevelsCount(const std::string&) const override { return std::nullopt; }
    /// Never asked: no module is known here. Throws.
    void AddModule(const std::string& moduleId, int32_t level, const std::string& getMethod,
                   bool raiseModulesUpdated) override;

private:
    std::shared_ptr<Configs::TalentTreeData> _tree;
};

}  // namespace Meta::Talents::Services
