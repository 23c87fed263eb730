#pragma once

#include "Meta/IdleResourceMining/Configs/IdleResourceMiningDatabase.h"

#include <string>

namespace engine {
class DataNode;
}

namespace Meta::IdleResourceMining::Configs {

/// Reads the authored idle-mining data; a bad value fails with its file and pointer.
class IdleResourceMiningDatabaseReader {
public:
    static IdleResourceMiningDatabase Load(const std::string& path = IdleResourceMiningDatabase::DefaultPath);
    static IdleResourceMiningDatabase Read(const engine::DataNode& root);
};

}  // namespace Meta::IdleResourceMining::Configs
