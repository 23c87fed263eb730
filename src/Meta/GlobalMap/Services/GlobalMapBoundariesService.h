/*
 * Declares the boundary service, which the container builds from its config and exposes through
 * IGlobalMapBoundariesService.
 */
#pragma once

#include "Meta/GlobalMap/Configs/GlobalMapBoundariesServiceConfig.h"
#include "Meta/GlobalMap/Services/IGlobalMapBoundariesService.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Handle.h"

#include <memory>

namespace Meta::GlobalMap::Services {

class GlobalMapBoundariesService final : public IGlobalMapBoundariesService {
public:
    using Interfaces = di::Interfaces<IGlobalMapBoundariesService>;
    using Inject = di::Args<std::shared_ptr<Configs::GlobalMapBoundariesServiceConfig>>;
    explicit GlobalMapBoundariesService(std::shared_ptr<const Configs::GlobalMapBoundariesServiceConfig> config);

    /// Throws for a missing template or one without a GlobalMapBoundariesView.
    tasks::Task<> Initialize() override;
    // A call made before Initialize is dropped, not stored for later, so the size has to be set
    // again afterwards.
    void SetBoundaries(engine::Vector2 size) override;
    // Null until Initialize has stored a view, so callers need to check the result.
    View::GlobalMapBoundariesView* GetBoundaries() const override { return _view.Get(); }

private:
    std::shared_ptr<const Configs::GlobalMapBoundariesServiceConfig> _config;
    engine::Handle<View::GlobalMapBoundariesView> _view;
};

}  // namespace Meta::GlobalMap::Services
