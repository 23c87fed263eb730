#pragma once

#include "Meta/Shuttles/Configs/ShuttlesConfig.h"

#include <string>

namespace engine {
class DataNode;
}

namespace Meta::Shuttles::Configs {

/// Reads the authored shuttles configuration; a bad value fails with its file and pointer.
class ShuttlesConfigReader {
public:
    static ShuttlesConfig Load(const std::string& path = ShuttlesConfig::DefaultPath);
    static ShuttlesConfig Read(const engine::DataNode& root);
};

}  // namespace Meta::Shuttles::Configs
