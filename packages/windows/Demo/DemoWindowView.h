#pragma once

#include "packages/windows/Common/BaseWindow.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

#include <string>

namespace Windows::Demo {

/// The test window: a full-screen panel with a title, opened stacked.
class DemoWindowView : public Common::BaseWindow {
public:
    void SetTitleText(engine::ui::Text* text) { _title = text; }
    void SetTitle(const std::string& title) {
        if (auto* t = _title.Get()) t->SetText(title);
    }

private:
    engine::Handle<engine::ui::Text> _title;
};

}  // namespace Windows::Demo
