#pragma once

#include "Utils/Pools/PoolableObject.h"

namespace Meta::Shuttles::View {

/// The map marker of a mined planet's shuttle; its up axis is its nose.
class ShuttleProgressView : public Utils::Pools::PoolableObject {};

}  // namespace Meta::Shuttles::View
