#pragma once
// The mail service's stored record, "mail-service.json": every provider's record by provider id,
// and the ids of the letters the player has read and claimed.
#include <memory>
#include <optional>
#include <string>

#include "framework/ILogger.h"
#include "mail/IMailProvider.h"
#include "mail/IdSet.h"
#include "mail/JsonRawDictionary.h"
#include "platform/data/RecordCodec.h"

namespace Wendax::Mail {

/// {"ProvidersData": {...}, "ReadLettersIds": [...] or null, "ClaimedLetterIds": [...] or null}:
/// the id sets are null until first recorded to. A new record has no provider records.
class MailServiceData final : public IMailServiceData {
public:
    const std::shared_ptr<Loggers::ILogger>& Logger() const override { return _logger; }
    /// Set by the service after every load; not stored.
    void SetLogger(std::shared_ptr<Loggers::ILogger> logger) { _logger = std::move(logger); }
    Json::JsonRawDictionary& ProvidersData() override { return _providersData; }

    /// The sets, created empty on first use.
    IdSet& ReadLetterIds() { return _readLettersIds ? *_readLettersIds : _readLettersIds.emplace(); }
    IdSet& ClaimedLetterIds() { return _claimedLetterIds ? *_claimedLetterIds : _claimedLetterIds.emplace(); }
    /// Lookups that create nothing.
    bool IsLetterRead(const std::string& id) const { return _readLettersIds && _readLettersIds->Contains(id); }
    bool IsLetterClaimed(const std::string& id) const { return _claimedLetterIds && _claimedLetterIds->Contains(id); }

    static void Describe(Platform::Members<MailServiceData>& m);

private:
    Json::JsonRawDictionary _providersData;
    std::optional<IdSet> _readLettersIds;
    std::optional<IdSet> _claimedLetterIds;
    std::shared_ptr<Loggers::ILogger> _logger;
};

}  // namespace Wendax::Mail

PLATFORM_EXTERN_RECORD_CODEC(Wendax::Mail::MailServiceData);
