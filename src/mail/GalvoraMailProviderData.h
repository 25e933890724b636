#pragma once
// The server mail provider's record inside "mail-service.json", under "GalvoraMailProvider".
#include <optional>
#include <string>
#include <vector>

#include "mail/GalvoraLetterModel.h"
#include "platform/data/RecordCodec.h"

namespace Wendax::Mail {

/// {"Letters", "LastResponseHash", "DeferredRead", "DeferredClaim"}, each left out while none; the
/// deferred sets hold the ids whose mark the server has not acknowledged yet, each once.
class GalvoraMailProviderData {
public:
    /// The models of the last refresh, in the order built there.
    std::optional<std::vector<GalvoraLetterModel>> Letters;
    std::optional<std::string> LastResponseHash;
    std::optional<std::vector<std::string>> DeferredRead;
    std::optional<std::vector<std::string>> DeferredClaim;

    /// The first stored model with that id, or null.
    GalvoraLetterModel* FindLetter(const std::string& id);
    /// Some stored model has expired now.
    bool ContainsExpiredLetters() const;
    /// Whether the id was new (the set is made on the first).
    bool AddDeferredRead(const std::string& id) { return Add(DeferredRead, id); }
    bool AddDeferredClaim(const std::string& id) { return Add(DeferredClaim, id); }
    /// Whether the id was there (the set goes with its last id).
    bool RemoveDeferredRead(const std::string& id) { return Remove(DeferredRead, id); }
    bool RemoveDeferredClaim(const std::string& id) { return Remove(DeferredClaim, id); }
    void Clear();

    static void Describe(Platform::Members<GalvoraMailProviderData>& m);

private:
    static bool Add(std::optional<std::vector<std::string>>& set, const std::string& id);
    static bool Remove(std::optional<std::vector<std::string>>& set, const std::string& id);
};

}  // namespace Wendax::Mail

PLATFORM_EXTERN_RECORD_CODEC(Wendax::Mail::GalvoraMailProviderData);
