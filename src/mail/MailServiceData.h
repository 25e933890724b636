#pragma once
// The mail service's stored record, "mail-service.json": every provider's record by provider id,
// and the ids of the letters the player has read and claimed.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "framework/ILogger.h"
#include "mail/IMailProvider.h"
#include "mail/JsonRawDictionary.h"
#include "platform/data/RecordCodec.h"

namespace Wendax::Mail {

/// Letter ids in the order they were recorded, stored as a JSON array.
class LetterIdSet {
public:
    bool Contains(const std::string& id) const { return _index.contains(id); }
    /// False when the id was there already.
    bool Add(const std::string& id);
    std::size_t Count() const { return _ids.size(); }
    const std::vector<std::string>& Ids() const { return _ids; }

private:
    std::vector<std::string> _ids;
    std::unordered_set<std::string> _index;
};

/// The converter of an id set that is null until first used: null or an array of strings.
struct LetterIdSetConverter {
    void Write(const std::optional<LetterIdSet>& value, Platform::ValueWriter& writer) const;
    void Read(Platform::ValueReader& reader, std::optional<LetterIdSet>& value, Platform::ReadContext& ctx) const;
};

/// {"ProvidersData": {...}, "ReadLettersIds": [...] or null, "ClaimedLetterIds": [...] or null}:
/// the id sets are null until first recorded to. A new record has no provider records.
class MailServiceData final : public IMailServiceData {
public:
    const std::shared_ptr<Loggers::ILogger>& Logger() const override { return _logger; }
    /// Set by the service after every load; not stored.
    void SetLogger(std::shared_ptr<Loggers::ILogger> logger) { _logger = std::move(logger); }
    Json::JsonRawDictionary& ProvidersData() override { return _providersData; }

    /// The sets, created empty on first use.
    LetterIdSet& ReadLetterIds() { return _readLettersIds ? *_readLettersIds : _readLettersIds.emplace(); }
    LetterIdSet& ClaimedLetterIds() { return _claimedLetterIds ? *_claimedLetterIds : _claimedLetterIds.emplace(); }
    /// Lookups that create nothing.
    bool IsLetterRead(const std::string& id) const { return _readLettersIds && _readLettersIds->Contains(id); }
    bool IsLetterClaimed(const std::string& id) const { return _claimedLetterIds && _claimedLetterIds->Contains(id); }

    static void Describe(Platform::Members<MailServiceData>& m);

private:
    Json::JsonRawDictionary _providersData;
    std::optional<LetterIdSet> _readLettersIds;
    std::optional<LetterIdSet> _claimedLetterIds;
    std::shared_ptr<Loggers::ILogger> _logger;
};

}  // namespace Wendax::Mail

PLATFORM_EXTERN_RECORD_CODEC(Wendax::Mail::MailServiceData);
