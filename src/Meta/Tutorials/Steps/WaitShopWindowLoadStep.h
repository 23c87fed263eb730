#pragma once

#include "Meta/Shop/Presenters/ShopWindowPresenter.h"
#include "Meta/Shop/View/ShopWindowView.h"
#include "Meta/Tutorials/Configs/TutorialConfig.h"
#include "Meta/Tutorials/Steps/WaitWindowLoadStep.h"

namespace Meta::Tutorials::Steps {

/// Waits for the shop window to open.
class WaitShopWindowLoadStep final
    : public WaitWindowLoadStep<Configs::TutorialConfig, Shop::Presenters::ShopWindowPresenter,
                                Shop::View::ShopWindowView> {
public:
    using WaitWindowLoadStep::WaitWindowLoadStep;
};

}  // namespace Meta::Tutorials::Steps
