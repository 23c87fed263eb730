#pragma once

#include "Meta/MetaInput/Services/BaseMetaInputService.h"
#include "platform/di/Args.h"

namespace Meta::MetaInput::Services {

/// The mouse: the left button points, drags and holds by how far it moved; the wheel pans.
class MetaInputServiceEditor final : public BaseMetaInputService {
public:
    using Inject = di::Args<std::shared_ptr<Configs::MetaInputServiceConfig>>;
    explicit MetaInputServiceEditor(std::shared_ptr<const Configs::MetaInputServiceConfig> config)
        : BaseMetaInputService(std::move(config)) {}

protected:
    void InitializeInternal() override;
    void TickInternal() override;
};

}  // namespace Meta::MetaInput::Services
