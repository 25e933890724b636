/*
 * Preserves a damaged record under a spare key, with or without a logger, before the caller
 * replaces it.
 */
#include "mail/ProviderRecords.h"

#include "framework/LoggerExtensions.h"

namespace Wendax::Mail::ProviderRecords {

void SetUnreadableRecordAside(Json::JsonRawDictionary& records, const std::string& id,
                              const std::exception_ptr& error, Loggers::ILogger* logger) {
    std::string aside;
    // The condition assigns aside while testing it: with x.unreadable-1 taken, the loop ends
    // holding x.unreadable-2.
    for (int n = 1; records.ContainsKey(aside = id + ".unreadable-" + std::to_string(n)); ++n) {}
    records.CopyRaw(id, aside);
    if (!logger) return;
    Loggers::LoggerExtensions::LogWarning(
        *logger, id + ": Stored record is unreadable. Create new instead.\nThe stored record is kept as '" + aside + "'.",
        error);
}

}  // namespace Wendax::Mail::ProviderRecords
