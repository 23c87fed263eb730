#pragma once

#include "packages/windows/Common/BaseWindow.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

#include <string>

namespace Windows::Demo {

/// The test popup: a dimmed backdrop, a panel with a title and a close button wired to
/// CallCloseWindowEvent.
class DemoPopupView : public Common::BaseWindow {
public:
    void SetTitleText(engine::ui::Text* text) { _title = text; }
    void SetTitle(const std::string& title) {
        if (auto* t = _title.Get()) t->SetText(title);
    }

private:
    engine::Handle<engine::ui::Text> _title;
};

}  // namespace Windows::Demo
