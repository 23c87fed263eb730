/*
 * Checks the window's collaborators once, on construction, so that the accessors can dereference
 * them without tests. The rest is derived from them: the catalogue comes from the modules service,
 * and the merge tab's state from the tutorials.
 */
#include "Meta/Modules/Models/ModulesWindowModel.h"

#include "Meta/Modules/Configs/ModuleWindowConfig.h"
#include "Meta/Modules/Configs/ModulesDatabase.h"
#include "Meta/Modules/Configs/RollModuleDatabase.h"
#include "Meta/Modules/Services/ModulesService.h"
#include "Meta/Talents/Services/TalentsService.h"
#include "Meta/Tutorials/Services/TutorialService.h"

#include <stdexcept>
#include <utility>

namespace Meta::Modules::Models {

ModulesWindowModel::ModulesWindowModel(std::shared_ptr<Services::ModulesService> service,
                                       std::shared_ptr<Configs::RollModuleDatabase> rollDatabase,
                                       std::shared_ptr<Talents::Services::TalentsService> talents,
                                       std::shared_ptr<Tutorials::Services::TutorialService> tutorials,
                                       std::shared_ptr<Configs::ModuleWindowConfig> config)
    : _service(std::move(service)), _rollDatabase(std::move(rollDatabase)), _talents(std::move(talents)),
      _tutorials(std::move(tutorials)), _config(std::move(config)) {
    // The arguments have been moved into the members, so the members are what can be tested.
    if (!_service || !_rollDatabase || !_talents || !_tutorials || !_config)
        throw std::invalid_argument("ModulesWindowModel: a collaborator is missing");
}

const Configs::ModulesDatabase& ModulesWindowModel::Database() const { return _service->ModulesDatabase(); }

bool ModulesWindowModel::MergeTabIsActive() const {
    const std::string& tutorial = _config->MergeModuleTutorial;
    // A completed tutorial counts as well, so the tab stays usable once the tutorial ends. Before
    // it starts both tests fail and the tab is locked.
    return _tutorials->InProgress(tutorial) || _tutorials->IsCompleted(tutorial);
}

}  // namespace Meta::Modules::Models
