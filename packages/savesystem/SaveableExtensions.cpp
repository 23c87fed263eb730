/*
 * Turns saved objects into JSON text and back, and derives their container names from the type
 * name. Reading parses the text, checks the document against a sample object and fills a new
 * object that the sample creates; the sample itself supplies only the type name and the factory.
 */
#include "packages/savesystem/SaveableExtensions.h"

#include "packages/savesystem/ObjectConverters.h"
#include "packages/savesystem/SaveDataError.h"

namespace SaveSystem {

std::string SaveableExtensions::GetContainerName(const ISerializable& saveable) {
    return std::string(ShortTypeName(saveable.GetSaveTypeName()));
}

std::string SaveableExtensions::SerializeData(const ISerializable& saveable, ISerializerSettingsProvider& settings) {
    Json document;
    saveable.WriteJson(document);
    // With replace, bytes that are not valid UTF-8 become the replacement character; the default
    // handler would throw and stop the save.
    return document.dump(settings.Settings().indent, ' ', false, Json::error_handler_t::replace);
}

std::shared_ptr<ISerializable> SaveableExtensions::DeserializeData(std::string_view text, const ISerializable& like,
                                                                   ISerializerSettingsProvider& settings) {
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::exception& e) {
        // Parse errors become SaveDataError, the type that ReadDocument throws too.
        throw SaveDataError(std::string("not JSON: ") + e.what());
    }
    return ReadDocument(document, like, settings.Settings().types);
}

std::shared_ptr<ISerializable> SaveableExtensions::ReadDocument(const Json& document, const ISerializable& like,
                                                                const TypeRegistry& types) {
    if (document.is_null()) throw SaveDataError("the document is null");
    if (!document.is_object()) detail::Expected("an object", document);
    // The type member may be absent; when present, its text must equal the full type name exactly.
    if (const Json* type = detail::TypeMember(document)) {
        const auto& name = detail::TypeText(*type);
        if (name != like.GetSaveTypeName())
            throw SaveDataError("type \"" + name + "\" does not fit " +
                                std::string(GenericTypeName(like.GetSaveTypeName())));
    }
    auto object = like.CreateNew();
    if (!object) throw SaveDataError("cannot create " + std::string(GenericTypeName(like.GetSaveTypeName())));
    object->ReadJson(document, types);
    return object;
}

}  // namespace SaveSystem
