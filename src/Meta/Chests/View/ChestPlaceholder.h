#pragma once

#include "Meta/Chests/Data/DropResult.h"
#include "platform/core/Event.h"

#include <cstdint>

namespace Meta::Chests::View {

/// The chest in the chest window: closed until the first opening, then open on the drop
/// it shows.
class ChestPlaceholder {
public:
    bool IsOpen() const { return _open; }
    /// Opens the chest (once) and shows `drop`.
    void Open(const Data::DropResult& drop) {
        _open = true;
        _shown = drop;
        ++_openings;
        _onOpen.Raise(_shown);
    }
    const Data::DropResult& Shown() const { return _shown; }
    int32_t Openings() const { return _openings; }
    /// After every opening, with the drop now shown.
    core::Event<const Data::DropResult&>& OnOpen() { return _onOpen; }

private:
    bool _open = false;
    Data::DropResult _shown;
    int32_t _openings = 0;
    core::Event<const Data::DropResult&> _onOpen;
};

}  // namespace Meta::Chests::View
