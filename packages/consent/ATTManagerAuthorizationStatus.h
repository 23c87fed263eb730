/*
 * Numbers the authorisation states explicitly, so reordering the names keeps their values.
 */
#pragma once

namespace UCM {

enum class ATTManagerAuthorizationStatus { NotDetermined = 0, Authorised = 1, Denied = 2, Restricted = 3 };

}  // namespace UCM
