// The pools of the third part of the components table (see MainAspectTable.h).

#include "Ecs/MainAspect.h"
#include "Ecs/MainAspectComponents.h"

DRILL_MAIN_ASPECT_COMPONENTS_PART3(DRILL_INSTANTIATE_POOL)
