/*
 * Loads the start data asset into a shared config and binds that instance in the container;
 * loading comes first, so a failed read leaves nothing bound.
 */
#include "Meta/StartData/Installers/MetaStartDataInstaller.h"

#include "Meta/StartData/Configs/MetaStartDataConfigReader.h"
#include "platform/di/Container.h"
#include "platform/engine/Resources.h"

#include <memory>

namespace Meta::StartData::Installers {

void MetaStartDataInstaller::InstallBindings(di::Container& container) {
    auto config = std::make_shared<Configs::MetaStartDataConfig>(
        Configs::MetaStartDataConfigReader::Load(engine::Resources::FilePath(AssetPath)));
    container.Bind<Configs::MetaStartDataConfig>().FromInstance(config);
}

}  // namespace Meta::StartData::Installers
