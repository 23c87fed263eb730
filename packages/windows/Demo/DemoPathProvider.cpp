/*
 * Answers for the demo's two views by exact type and passes other types on to the game's table,
 * which throws when it has no entry.
 */
#include "packages/windows/Demo/DemoPathProvider.h"

#include "packages/windows/Demo/DemoPopupView.h"
#include "packages/windows/Demo/DemoWindowView.h"

namespace Windows::Demo {

std::string DemoPathProvider::GetPath(std::type_index viewType) const {
    if (viewType == std::type_index(typeid(DemoWindowView))) return WindowPath;
    if (viewType == std::type_index(typeid(DemoPopupView))) return PopupPath;
    return _game.GetPath(viewType);
}

}  // namespace Windows::Demo
