/*
 * Pairs the draggable card's template path with the function that builds it, wrapped in one
 * prefab; each call makes a new prefab.
 */
#include "Meta/Modules/Configs/ModulesUiConfig.h"

#include "Meta/Modules/View/ModuleViewTemplate.h"

namespace Meta::Modules::Configs {

ModulesUiConfig ModulesUiConfig::Default() {
    ModulesUiConfig config;
    config.draggableModuleView = std::make_shared<engine::Prefab>(View::ModuleViewTemplate::DraggablePath,
                                                                  &View::ModuleViewTemplate::BuildDraggable);
    return config;
}

}  // namespace Meta::Modules::Configs
