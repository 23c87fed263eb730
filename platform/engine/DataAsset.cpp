/*
 * Resolves a resource path to a JSON file, reads it and wraps the parsed document for DataNode
 * access, with failures raised as DataAssetError.
 */
#include "platform/engine/DataAsset.h"

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Resources.h"

#include <filesystem>

namespace engine {

std::string DataAsset::FileOf(const std::string& path) {
    // "configs/fuel" becomes "configs/fuel.json", while a path already ending in .json stays as it
    // is.
    const bool hasExt = path.size() > 5 && path.compare(path.size() - 5, 5, ".json") == 0;
    return hasExt ? path : path + ".json";
}

DataAsset DataAsset::Parse(std::string path, std::string_view text) {
    try {
        // Parsing ends before path is moved on the next line, so the handler can still name the
        // file.
        auto doc = std::make_shared<DataNode::Json>(DataNode::Json::parse(text.begin(), text.end()));
        return DataAsset(std::move(path), std::move(doc));
    } catch (const nlohmann::json::parse_error& e) {
        throw DataAssetError(path, "", std::string("malformed JSON: ") + e.what());
    }
}

DataAsset DataAsset::Read(const std::string& path) {
    const std::string file = FileOf(path);
    if (!Resources::CheckPath(file)) throw DataAssetError(file, "", "refused resource path");
    std::string text;
    if (!ReadFile(Resources::FilePath(file), text)) throw DataAssetError(file, "", "missing data asset");
    return Parse(file, text);
}

std::shared_ptr<DataAsset> DataAsset::LoadResource(const std::string& path) {
    const std::string file = FileOf(path);
    std::error_code ec;
    // Absence gives null, but Read may still throw for a file that exists.
    if (!std::filesystem::is_regular_file(Resources::FilePath(file), ec)) return nullptr;
    return std::make_shared<DataAsset>(Read(path));
}

}  // namespace engine
