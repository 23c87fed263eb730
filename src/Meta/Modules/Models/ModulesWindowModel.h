/*
 * Gathers what the modules window reads and acts on, and shares ownership of it, so the references
 * it hands out stay valid while the model lives. The tutorial service has no accessor: callers get
 * only the answer drawn from it, through MergeTabIsActive.
 */
#pragma once

#include "packages/windows/Common/BaseWindowModel.h"
#include "platform/di/Args.h"

#include <memory>

namespace Meta::Modules::Configs {
// Forward declarations are enough for the pointers and references below; a source file that uses
// these types must include their headers.
struct ModulesDatabase;
struct ModuleWindowConfig;
struct RollModuleDatabase;
}  // namespace Meta::Modules::Configs
namespace Meta::Modules::Services {
class ModulesService;
}
namespace Meta::Talents::Services {
class TalentsService;
}
namespace Meta::Tutorials::Services {
class TutorialService;
}

namespace Meta::Modules::Models {

/// The modules window's data: the module rules, the roll tables, the drone level and
/// whether the merge tab may be used yet.
class ModulesWindowModel : public Windows::Common::BaseWindowModel {
public:
    using Inject =
        di::Args<std::shared_ptr<Services::ModulesService>, std::shared_ptr<Configs::RollModuleDatabase>,
                 std::shared_ptr<Talents::Services::TalentsService>,
                 std::shared_ptr<Tutorials::Services::TutorialService>, std::shared_ptr<Configs::ModuleWindowConfig>>;
    // Throws std::invalid_argument when one of the pointers is null.
    ModulesWindowModel(std::shared_ptr<Services::ModulesService> service,
                       std::shared_ptr<Configs::RollModuleDatabase> rollDatabase,
                       std::shared_ptr<Talents::Services::TalentsService> talents,
                       std::shared_ptr<Tutorials::Services::TutorialService> tutorials,
                       std::shared_ptr<Configs::ModuleWindowConfig> config);

    // Const covers the model's pointers, not what they point to, so a const model still gives out
    // a service that can be changed.
    Services::ModulesService& Service() const { return *_service; }
    const Configs::ModulesDatabase& Database() const;
    // Roll tables and window settings are handed out read-only, unlike the two services.
    const Configs::RollModuleDatabase& RollDatabase() const { return *_rollDatabase; }
    Talents::Services::TalentsService& Talents() const { return *_talents; }
    const Configs::ModuleWindowConfig& Config() const { return *_config; }
    /// The merge tutorial has started or is done.
    bool MergeTabIsActive() const;

private:
    std::shared_ptr<Services::ModulesService> _service;
    std::shared_ptr<Configs::RollModuleDatabase> _rollDatabase;
    std::shared_ptr<Talents::Services::TalentsService> _talents;
    std::shared_ptr<Tutorials::Services::TutorialService> _tutorials;
    std::shared_ptr<Configs::ModuleWindowConfig> _config;
};

}  // namespace Meta::Modules::Models
