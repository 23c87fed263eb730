#pragma once

#include "Meta/Chests/Data/DropResult.h"
#include "platform/di/Interfaces.h"

#include <deque>

namespace Meta::Chests::Services {

/// The drops the chest window is to play, first in first out; the shop fills it
/// before it shows the window.
class ChestWindowContext final {
public:
    using Interfaces = di::Interfaces<>;
    std::deque<Data::DropResult>& Drops() { return _drops; }
    void Enqueue(Data::DropResult drop) { _drops.push_back(std::move(drop)); }

private:
    std::deque<Data::DropResult> _drops;
};

}  // namespace Meta::Chests::Services
