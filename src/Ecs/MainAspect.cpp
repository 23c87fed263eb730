#include "Ecs/MainAspect.h"

#include "Ecs/MainAspectComponents.h"

namespace Ecs {

// Fields register with the aspect in declaration order, as attaching relies on.
#define DRILL_POOL_INIT(Feature, Type, Pool) \
    , Pool { *this }
#define DRILL_ITERATOR_INIT(Name, ...) \
    , Name { *this }
MainAspect::MainAspect()
    : ecs::Aspect() DRILL_MAIN_ASPECT_COMPONENTS(DRILL_POOL_INIT) DRILL_MAIN_ASPECT_ITERATORS(DRILL_ITERATOR_INIT) {}
#undef DRILL_ITERATOR_INIT
#undef DRILL_POOL_INIT

MainAspect::~MainAspect() = default;

}  // namespace Ecs
