#pragma once

namespace Meta::Shop::Data {

/// What a card's state carries besides the state itself.
class CurrencyPackStatePayload {
public:
    virtual ~CurrencyPackStatePayload() = default;
};

/// The seconds left of a cooldown.
class CurrencyPackStateFloatPayload final : public CurrencyPackStatePayload {
public:
    explicit CurrencyPackStateFloatPayload(float value) : Value(value) {}
    float Value = 0;
};

}  // namespace Meta::Shop::Data
