#pragma once

#include "Meta/MetaInput/Services/BaseMetaInputService.h"
#include "platform/di/Args.h"

namespace Meta::MetaInput::Services {

/// Touches: one finger points, drags and holds by its phase; two fingers pinch.
class MetaInputServiceMobile final : public BaseMetaInputService {
public:
    using Inject = di::Args<std::shared_ptr<Configs::MetaInputServiceConfig>>;
    explicit MetaInputServiceMobile(std::shared_ptr<const Configs::MetaInputServiceConfig> config)
        : BaseMetaInputService(std::move(config)) {}

protected:
    void InitializeInternal() override;
    void TickInternal() override;
};

}  // namespace Meta::MetaInput::Services
