#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RectTransform.h"

#include <cstdint>
#include <vector>

namespace Meta::Shuttles::View {

/// The stars row: one look per star count, entry i for i + 1 stars.
class ShuttleStarsHandler : public engine::Component {
public:
    std::vector<engine::Handle<engine::ui::RectTransform>> starRoots;

    /// Only the look for `stars` is shown; a count past the list shows none.
    void SetStars(int32_t stars);
};

}  // namespace Meta::Shuttles::View
