#pragma once

#include "Meta/Shop/Models/ChestSectionModel.h"
#include "Meta/Shop/Presenters/SectionPresenter.h"
#include "Meta/Shop/View/ChestSection.h"
#include "platform/core/Event.h"

namespace Meta::Shop::Presenters {

/// The chest section; no openings yet. OnNotEnoughHard tells the window that a chest could
/// not be paid for.
class ChestSectionPresenter final : public SectionPresenter<Models::ChestSectionModel, View::ChestSection> {
public:
    using SectionPresenter::SectionPresenter;

    core::Event<>& OnNotEnoughHard() { return _onNotEnoughHard; }
    /// Redraws every card at once.
    void ForceUpdate() {}

private:
    core::Event<> _onNotEnoughHard;
};

}  // namespace Meta::Shop::Presenters
