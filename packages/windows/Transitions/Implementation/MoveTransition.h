#pragma once

#include "packages/windows/Transitions/ITransition.h"
#include "packages/windows/Transitions/TransitionDirection.h"
#include "platform/math/Vector2.h"

namespace Windows::Transitions::Implementation {

/// Slides the window in from outside the canvas edge of its direction, or out to it.
class MoveTransition : public ITransition {
public:
    tasks::Task<void> Execute(bool show, Common::IWindow& window, std::shared_ptr<const TransitionSetting> setting,
                              TransitionData data) override;

    /// Just outside the canvas edge on the side of `direction` for a window of `size`.
    /// A direction without a side (Center) is logged and gives (0, 0).
    static engine::Vector2 StartPosition(TransitionDirection direction, engine::Vector2 size,
                                         const TransitionData& data);

protected:
    /// Where a shown window comes to rest.
    virtual engine::Vector2 ShowTarget(const TransitionSetting& setting) const;
};

}  // namespace Windows::Transitions::Implementation
