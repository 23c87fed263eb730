#include "Game/Planet/Installers/PlanetsDataBaseInstaller.h"

#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Game/Planet/Configs/PlanetsDataBaseReader.h"
#include "Game/Planet/Services/LevelPrefetchService.h"
#include "platform/di/Container.h"
#include "platform/engine/Resources.h"

#include <memory>

namespace Game::Planet::Installers {

void PlanetsDataBaseInstaller::InstallBindings(di::Container& container) {
    auto database = std::make_shared<Configs::PlanetsDataBase>(
        Configs::PlanetsDataBaseReader::Load(engine::Resources::FilePath(AssetPath)));
    container.Bind<Configs::PlanetsDataBase>().FromInstance(database);
    // The chosen planet's level is read aside; the run's scene activates once it is.
    container.BindInterfacesAndSelfTo<Services::LevelPrefetchService>().NonLazy();
}

}  // namespace Game::Planet::Installers
