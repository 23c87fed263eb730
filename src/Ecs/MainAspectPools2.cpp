// The pools of the second part of the components table (see MainAspectTable.h).

#include "Ecs/MainAspect.h"
#include "Ecs/MainAspectComponents.h"

DRILL_MAIN_ASPECT_COMPONENTS_PART2(DRILL_INSTANTIATE_POOL)
