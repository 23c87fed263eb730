/*
 * Looks up an offer's config by id, with one variant that throws and one that returns null.
 */
#include "Meta/Offers/Configs/OfferConfigs.h"

#include "Utils/EnumTable.h"

#include <stdexcept>
#include <string>

namespace Meta::Offers::Configs {

std::shared_ptr<OfferBaseConfig> OfferConfigs::GetOfferBaseConfig(OfferId id) const {
    if (auto config = FindOfferBaseConfig(id)) return config;
    // An id missing from the enum table has no name, so the message falls back to its number.
    const std::string_view* name = Utils::EnumTable<OfferId>::Get().Find(id);
    throw std::runtime_error("Not found cfg by offer id : " +
                             (name ? std::string(*name) : std::to_string(static_cast<int32_t>(id))));
}

std::shared_ptr<OfferBaseConfig> OfferConfigs::FindOfferBaseConfig(OfferId id) const {
    // Searches in list order and passes over null entries; with duplicate ids, the earlier config
    // hides the later one.
    for (const auto& config : offerBaseConfigs)
        if (config && config->offerId == id) return config;
    return nullptr;
}

}  // namespace Meta::Offers::Configs
