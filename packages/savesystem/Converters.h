#pragma once

// Every built-in converter; include this where members are declared.
#include "packages/savesystem/CollectionConverters.h"
#include "packages/savesystem/ObjectConverters.h"
#include "packages/savesystem/PrimitiveConverters.h"
