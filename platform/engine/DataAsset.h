#pragma once

#include "platform/engine/DataAssetError.h"
#include "platform/engine/DataNode.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A JSON data asset under assets/, read by resource path ("configs/fuel" or
/// "configs/fuel.json"). Config loaders read it through typed DataNode readers so
/// every error names the file and the JSON pointer of the bad value.
class DataAsset {
public:
    /// Throws DataAssetError when the file is missing, unreadable or not JSON,
    /// and for a refused path.
    static DataAsset Read(const std::string& path);
    /// Parses text as if it came from `path` (tests, embedded data).
    static DataAsset Parse(std::string path, std::string_view text);
    /// Resources::Load<DataAsset>: null when the file does not exist; throws when malformed.
    static std::shared_ptr<DataAsset> LoadResource(const std::string& path);

    const std::string& Path() const { return _path; }
    DataNode Root() const { return DataNode(_doc, _doc.get(), _path, ""); }
    DataNode operator[](const std::string& key) const { return Root()[key]; }
    const DataNode::Json& Json() const { return *_doc; }

private:
    DataAsset(std::string path, std::shared_ptr<const DataNode::Json> doc)
        : _path(std::move(path)), _doc(std::move(doc)) {}
    static std::string FileOf(const std::string& path);

    std::string _path;
    std::shared_ptr<const DataNode::Json> _doc;
};

}  // namespace engine
