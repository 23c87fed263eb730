#pragma once

#include "packages/windows/Transitions/TransitionContainer.h"
#include "platform/engine/DataNode.h"

#include <memory>
#include <string>

namespace Windows::Transitions {

/// Reads transition settings from data assets (assets/windows/...):
/// a pair is {"open": setting, "hide": setting}; a setting has the optional members
/// "type", "duration", "position" [x, y], "ease", "customEase", "curveX", "curveY"
/// (lists of {"time", "value", "inTangent", "outTangent"}) and "direction", defaulting
/// like TransitionSetting. Bad values throw engine::DataAssetError naming file and pointer.
class TransitionContainerReader {
public:
    static TransitionSetting ReadSetting(const engine::DataNode& node);
    static std::shared_ptr<TransitionContainer> Read(const engine::DataNode& node);
    /// The pair under `name` in the data asset at `path`.
    static std::shared_ptr<TransitionContainer> Load(const std::string& path, const std::string& name);
};

}  // namespace Windows::Transitions
