#pragma once

#include "packages/windows/Demo/DemoPathProvider.h"
#include "packages/windows/WindowsServiceInstaller.h"
#include "platform/di/Container.h"

namespace Windows::Demo {

/// The window system with the demo's windows added to the path table.
class DemoInstaller final : public WindowsServiceInstaller {
public:
    using WindowsServiceInstaller::WindowsServiceInstaller;

protected:
    void BindPathProvider(di::Container& c) override { c.Bind<IPathWindowProvider>().To<DemoPathProvider>(); }
};

}  // namespace Windows::Demo
