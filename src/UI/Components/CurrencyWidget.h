#pragma once

#include "Meta/Currency/Data/GameResourceType.h"

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace UI::Components {

/// A wallet label: one currency's amount, and the point flying currency aims at.
class CurrencyWidget : public engine::Component {
public:
    Meta::Currency::Data::GameResourceType resourceType = Meta::Currency::Data::GameResourceType::Coins;
    engine::Handle<engine::ui::Text> label;
    engine::Handle<engine::ui::RectTransform> targetPoint;
    double currency = 0;

    engine::ui::RectTransform* TargetPoint() const { return targetPoint.Get(); }
    Meta::Currency::Data::GameResourceType CurrencyType() const { return resourceType; }

    /// Rounds halves to the even neighbour, as the wallet's coin buffer pays out, and
    /// shows the abbreviation.
    void DrawCurrency(double amount);
};

}  // namespace UI::Components
