/*
 * Turns the catalogue asset into packs, keeping the asset's order for packs and for their lines.
 * Bad keys and empty content types are reported on the node where they stand.
 */
#include "Meta/Shop/Configs/PackCatalogReader.h"

#include "platform/engine/DataAsset.h"

#include <set>

namespace Meta::Shop::Configs {

PackCatalog PackCatalogReader::FromAsset(const engine::DataAsset& asset) {
    PackCatalog catalog;
    // Holds the bundle ids seen so far; insert reports false for one that is already there.
    std::set<std::string> keys;
    for (const auto& node : asset.Root()["packages"].Items()) {
        // The name and icon fall back to empty text, while the bundle id must be filled in.
        auto package = std::make_shared<CatalogPackage>();
        package->name = node.String("name", "");
        package->bundleId = node["bundleId"].String();
        if (package->bundleId.empty()) node["bundleId"].Fail("expected a key");
        // Lookups answer the first pack of a key; a second would never be granted.
        if (!keys.insert(package->bundleId).second) node["bundleId"].Fail("a key is used once");
        package->icon = node.String("icon", "");
        for (const auto& line : node["content"].Items()) {
            PackageContent content;
            content.type = line["type"].String();
            if (content.type.empty()) line["type"].Fail("expected a content type");
            // The amount is taken as written, with no range check here.
            content.amount = line["amount"].Int();
            package->content.push_back(std::move(content));
        }
        catalog.packages.push_back(std::move(package));
    }
    return catalog;
}

PackCatalog PackCatalogReader::Load(const std::string& path) { return FromAsset(engine::DataAsset::Read(path)); }

}  // namespace Meta::Shop::Configs
