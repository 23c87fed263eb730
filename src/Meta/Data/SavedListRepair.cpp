/*
 * Logs each list repair as a warning, prefixed with the save file's name.
 */
#include "Meta/Data/SavedListRepair.h"

#include "platform/core/Log.h"

namespace Meta::Data {

void SavedListRepair::Report(const std::string& text) {
    core::Log(core::LogLevel::Warning, LogChannel, "MetaData.sav repaired: " + text);
}

}  // namespace Meta::Data
