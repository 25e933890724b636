/*
 * Looks up a content document by name and writes the error lines for one that is missing or fails
 * to read.
 */
#include "framework/records/ContentAssets.h"

#include "platform/core/Console.h"
#include "platform/storage/Resources.h"

namespace Wendax::ContentAssets {

Platform::JsonValue ReadDocument(const std::string& name) {
    auto document = Platform::Resources::LoadDocument(name);
    // No document becomes a null JsonValue, which LoadAsset tests with is_null before it creates
    // anything.
    return document ? std::move(*document) : Platform::JsonValue();
}

void LogReadFailure(const std::string& name, const std::exception_ptr& error) {
    Platform::Console::LogError("Failed to read the content asset '" + name + "'.");
    Platform::Console::LogException(error);
}

void LogMissing(const std::string& name) {
    Platform::Console::LogError("The content asset '" + name + "' is missing.");
}

}  // namespace Wendax::ContentAssets
