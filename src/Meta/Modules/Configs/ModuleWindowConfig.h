#pragma once

#include <string>

namespace Meta::Modules::Configs {

/// The modules window's settings: the tutorial whose progress opens the merge tab
/// (named by its id until tutorial configurations exist).
struct ModuleWindowConfig {
    std::string MergeModuleTutorial;
};

}  // namespace Meta::Modules::Configs
