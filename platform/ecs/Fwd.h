/*
 * Declares the names of the ecs types, so a header can mention them by pointer or reference
 * without including their definitions.
 */
#pragma once

#include "platform/ecs/Entity.h"

namespace ecs {

class World;
struct WorldConfig;
struct PackedEntity;
class PoolBase;
template <class T>
class Pool;
template <class T>
class PoolRef;
class Filter;
class Iterator;
class Aspect;
class AspectField;
class SystemGroup;
class ISystem;
class IInitSystem;
class IRunSystem;
class IDestroySystem;
class IAuthoring;
class ComponentRegistry;

}  // namespace ecs
