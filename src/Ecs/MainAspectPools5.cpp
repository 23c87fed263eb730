// The pools of the fifth part of the components table (see MainAspectTable.h).

#include "Ecs/MainAspect.h"
#include "Ecs/MainAspectComponents.h"

DRILL_MAIN_ASPECT_COMPONENTS_PART5(DRILL_INSTANTIATE_POOL)
