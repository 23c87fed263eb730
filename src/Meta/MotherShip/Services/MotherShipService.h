#pragma once

#include "Meta/MotherShip/Configs/MotherShipServiceConfig.h"
#include "Meta/MotherShip/Services/IMotherShipService.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Handle.h"

#include <memory>

namespace Game::MotherShip::View {
class MotherShipView;
}

namespace Meta::MotherShip::Services {

/// The mothership at the centre of the lobby's map, kept for the scene's life.
class MotherShipService final : public IMotherShipService {
public:
    using Interfaces = di::Interfaces<IMotherShipService>;
    using Inject = di::Args<std::shared_ptr<Configs::MotherShipServiceConfig>>;
    explicit MotherShipService(std::shared_ptr<const Configs::MotherShipServiceConfig> config);

    /// Copies the template at the origin, unrotated. Throws when the template is missing
    /// or has no MotherShipView; a second call keeps the first ship.
    tasks::Task<> Initialize() override;

    /// Null until initialised (or after the scene took the ship away).
    Game::MotherShip::View::MotherShipView* GetMotherShip() const { return _motherShipView.Get(); }
    Game::MotherShip::View::MotherShipView* MotherShipView() const { return GetMotherShip(); }

private:
    std::shared_ptr<const Configs::MotherShipServiceConfig> _config;
    engine::Handle<Game::MotherShip::View::MotherShipView> _motherShipView;
};

}  // namespace Meta::MotherShip::Services
