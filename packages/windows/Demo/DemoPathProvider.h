#pragma once

#include "packages/windows/IPathWindowProvider.h"
#include "packages/windows/Paths/WindowsPathProvider.h"

namespace Windows::Demo {

/// The demo's two windows, then the game's table.
class DemoPathProvider final : public IPathWindowProvider {
public:
    static constexpr const char* WindowPath = "windows/demo_window";
    static constexpr const char* PopupPath = "popups/demo_popup";

    std::string GetPath(std::type_index viewType) const override;

private:
    Paths::WindowsPathProvider _game;
};

}  // namespace Windows::Demo
