#pragma once

#include "Meta/Trophies/View/TrophyCard.h"
#include "Utils/Pools/BaseObjectPool.h"

namespace Meta::Trophies::Pools {

/// The trophy window's cards; they outlive the window here.
class TrophyCardPool final : public Utils::Pools::BaseObjectPool<View::TrophyCard> {
public:
    static constexpr const char* RootName = "[TrophyCardPool_Root]";

    using BaseObjectPool::BaseObjectPool;
};

}  // namespace Meta::Trophies::Pools
