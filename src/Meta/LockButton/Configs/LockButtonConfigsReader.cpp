/*
 * Turns the two lock-button JSON assets into config structs. The Load methods open a file and pass
 * its root node to the matching Read method, which can also be given a node directly. Unknown keys
 * are rejected at the root and in each list entry, while missing optional keys keep their
 * defaults.
 */
#include "Meta/LockButton/Configs/LockButtonConfigsReader.h"

#include "Utils/EnumTable.h"

namespace Meta::LockButton::Configs {

using Infrastructure::Configs::ConfigNode;

namespace {

FeatureType ReadFeature(const ConfigNode& node) {
    const auto& table = Utils::EnumTable<FeatureType>::Get();
    const auto it = table.byName.find(node.String());
    // Fail must not return here, since the next line reads through the iterator, which is the end
    // iterator for an unknown name.
    if (it == table.byName.end()) node.Fail("must name a feature");
    return it->second;
}

engine::Color ReadColor(const ConfigNode& node) {
    const auto items = node.Items();
    // Alpha is required: [1, 1, 1] is refused, [1, 1, 1, 0.5] is accepted.
    if (items.size() != 4) node.Fail("expected a colour [r, g, b, a]");
    return {items[0].Float(), items[1].Float(), items[2].Float(), items[3].Float()};
}

}  // namespace

LockButtonPresentationConfig LockButtonConfigsReader::LoadPresentation(const std::string& path) {
    return ReadPresentation(ConfigNode::Load(path));
}

LockButtonNotificationConfig LockButtonConfigsReader::LoadNotification(const std::string& path) {
    return ReadNotification(ConfigNode::Load(path));
}

LockButtonPresentationConfig LockButtonConfigsReader::ReadPresentation(const ConfigNode& node) {
    // A key added to the config has to be listed here too, or files that use it are rejected.
    node.RejectUnknown({"descriptionFormat", "descriptionColor", "lockButtonPresentationInfos"});
    LockButtonPresentationConfig c;
    // The struct's own value serves as the fallback, so a file without this key keeps "{0}", the
    // bare feature name.
    c.descriptionFormat = node.String("descriptionFormat", c.descriptionFormat);
    if (node.Has("descriptionColor")) c.descriptionColor = ReadColor(node["descriptionColor"]);
    if (node.Has("lockButtonPresentationInfos"))
        for (const auto& item : node["lockButtonPresentationInfos"].Items()) {
            item.RejectUnknown({"featureType", "icon", "featureName"});
            c.lockButtonPresentationInfos.push_back(
                {ReadFeature(item["featureType"]), item.String("icon", ""), item.String("featureName", "")});
        }
    return c;
}

LockButtonNotificationConfig LockButtonConfigsReader::ReadNotification(const ConfigNode& node) {
    node.RejectUnknown({"lockButtonNotificationViewPrefab", "lockButtonNotificationInfos"});
    LockButtonNotificationConfig c;
    c.lockButtonNotificationViewPrefab = node.String("lockButtonNotificationViewPrefab", "");
    // A missing list is valid and leaves the infos empty. Entries keep file order, which matters
    // because GetDescription returns the first match.
    if (node.Has("lockButtonNotificationInfos"))
        for (const auto& item : node["lockButtonNotificationInfos"].Items()) {
            item.RejectUnknown({"featureType", "description"});
            c.lockButtonNotificationInfos.push_back({ReadFeature(item["featureType"]), item.String("description", "")});
        }
    return c;
}

}  // namespace Meta::LockButton::Configs
