#pragma once

#include <memory>

namespace di {
class Container;
}
namespace Meta::Tutorials::Configs {
struct TutorialDatabase;
}

namespace Meta::Tutorials::Installers {

/// What both scenes' tutorial installers bind: the database, the runner (initialised,
/// ticked and disposed by the container), the launch rules, the factory and the HUD
/// pieces' templates and factory.
class TutorialBindings {
public:
    static void Install(di::Container& container, std::shared_ptr<Configs::TutorialDatabase> database);
};

}  // namespace Meta::Tutorials::Installers
