/*
 * Binds the claim provider in the container; its interface list is empty, so consumers ask for the
 * class itself.
 */
#include "Meta/RewardsClaim/Installers/RewardClaimInstaller.h"

#include "Meta/RewardsClaim/Services/RewardsClaimProvider.h"
#include "platform/di/Container.h"

namespace Meta::RewardsClaim::Installers {

void RewardClaimInstaller::InstallBindings(di::Container& container) {
    container.BindInterfacesAndSelfTo<Services::RewardsClaimProvider>();
}

}  // namespace Meta::RewardsClaim::Installers
