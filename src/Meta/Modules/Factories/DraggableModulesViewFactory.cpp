/*
 * Passes card requests on to the pool, which the constructor insists on, so the other methods use
 * it unchecked.
 */
#include "Meta/Modules/Factories/DraggableModulesViewFactory.h"

#include <stdexcept>
#include <utility>

namespace Meta::Modules::Factories {

DraggableModulesViewFactory::DraggableModulesViewFactory(std::shared_ptr<Pools::DraggableModulesViewPool> pool)
    : DraggableViewFactory(std::move(pool)) {
    // The parameter has been moved from by now, so the test is on the base's member.
    if (!Pool) throw std::invalid_argument("DraggableModulesViewFactory needs its pool");
}

void DraggableModulesViewFactory::Initialize() { Pool->PreloadAsync(PreloadCount, PreloadThreshold).Forget(); }

View::DraggableModuleView* DraggableModulesViewFactory::CreateView() { return Pool->Rent(); }

void DraggableModulesViewFactory::ReturnViewToPool(View::DraggableModuleView* view) {
    // A null card is ignored.
    if (view) Pool->Return(view);
}

}  // namespace Meta::Modules::Factories
