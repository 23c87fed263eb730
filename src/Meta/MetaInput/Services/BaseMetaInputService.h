/*
 * Gives the pointer services their common frame. Initialize and Tick are the entry points, and
 * each hands the device work to a pure virtual; the variant then updates the protected pointer
 * state and raises the events kept here. The config, the switch and the hit test's buffers stay
 * private, reached through the methods.
 */
#pragma once

#include "Meta/MetaInput/Configs/MetaInputServiceConfig.h"
#include "Meta/MetaInput/Services/IMetaInputService.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Interfaces.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

#include <memory>
#include <vector>

namespace Meta::MetaInput::Services {

/// What both variants share: the events, the switch and the UI test. A variant reads its
/// device in TickInternal.
class BaseMetaInputService : public IMetaInputService, public di::IInitializable, public di::ITickable {
public:
    using Interfaces = di::Interfaces<IMetaInputService>;

    explicit BaseMetaInputService(std::shared_ptr<const Configs::MetaInputServiceConfig> config);

    void Initialize() override;
    void Tick() override;

    core::Event<engine::Vector2>& OnPointerDown() override { return _onPointerDown; }
    core::Event<engine::Vector2>& OnDrag() override { return _onDrag; }
    core::Event<engine::Vector2>& OnHold() override { return _onHold; }
    core::Event<engine::Vector2>& OnPointerUp() override { return _onPointerUp; }
    core::Event<float>& OnPan() override { return _onPan; }

    bool InputEnabled() const override { return _inputEnabled; }
    // Changes the flag alone: no up event is raised, and the down state and last position keep
    // their values until reading resumes.
    void SetInputEnabled(bool enabled) override { _inputEnabled = enabled; }
    bool IsPointerOverUI() override;

    // The reference is always valid, since the constructor throws on a null config.
    const Configs::MetaInputServiceConfig& Config() const { return *_config; }
    engine::Vector2 LastPointerPosition() const { return _lastPointerPosition; }
    bool IsPointerDown() const { return _isPointerDown; }

protected:
    virtual void InitializeInternal() = 0;
    virtual void TickInternal() = 0;

    /// Where the next UI test looks.
    void SetTestPosition(engine::Vector2 screenPoint) { _pointerEventData.position = screenPoint; }

    // Written on a press and on a drag but not on a hold, so several small moves add up against
    // the same point.
    engine::Vector2 _lastPointerPosition;
    // Set when a down event is about to be raised; drags and holds require it.
    bool _isPointerDown = false;

    core::Event<engine::Vector2> _onPointerDown;
    core::Event<engine::Vector2> _onDrag;
    core::Event<engine::Vector2> _onHold;
    core::Event<engine::Vector2> _onPointerUp;
    core::Event<float> _onPan;

private:
    std::shared_ptr<const Configs::MetaInputServiceConfig> _config;
    engine::ui::PointerEventData _pointerEventData;
    std::vector<engine::ui::RaycastResult> _raycastResults;
    // Starts off, so a tick that comes before Initialize reads nothing.
    bool _inputEnabled = false;
};

}  // namespace Meta::MetaInput::Services
