/*
 * Turns DRILL_DEVELOPMENT_BUILD into an answer fixed at compile time.
 */
#include "platform/core/BuildInfo.h"

namespace core {

bool BuildInfo::IsDevelopmentBuild() {
#if DRILL_DEVELOPMENT_BUILD
    return true;
#else
    return false;
#endif
}

}  // namespace core
