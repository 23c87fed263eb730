#pragma once

namespace Meta::Shop::Presenters {

/// One section of a shop window, driven by the window's presenter: built and taken down
/// with the window, subscribed while it is open, ticked every frame.
class ISectionPresenter {
public:
    virtual ~ISectionPresenter() = default;
    virtual void SubscribeToEvents() = 0;
    virtual void UnsubscribeFromEvents() = 0;
    virtual void ConstructSection() = 0;
    virtual void DestructSection() = 0;
    virtual void Tick() = 0;
};

}  // namespace Meta::Shop::Presenters
