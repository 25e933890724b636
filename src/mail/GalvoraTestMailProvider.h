#pragma once
// The test variant of the server mail provider: letters from models a derived class supplies, one
// set per synchronisation, without a server.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "mail/GalvoraBaseMailProvider.h"
#include "platform/data/DateTime.h"
#include "platform/data/JsonValue.h"

namespace Wendax::Mail {

/// Its run step takes set 0; each synchronisation first waits 100 to 499 ms, then takes the next
/// set and merges it. Models without an id get a GUID, without a hash the hash of the model. A
/// local reset starts the numbering again. Main thread.
class GalvoraTestMailProvider : public GalvoraBaseMailProvider, public IMailServiceEventsHandler {
public:
    static constexpr const char* ProviderId = "GalvoraTestMailProvider";

    explicit GalvoraTestMailProvider(const GalvoraMailProviderConfig& config) : GalvoraBaseMailProvider(config) {}

    const std::string& Id() const override;
    Platform::Task<void> RunAsync(Platform::CancellationToken token) override;
    void ResetLocalState(IMailServiceData& serviceData) override;
    /// The mark set on the first model with that id.
    void OnLetterRead(const std::string& id) override;
    void OnLetterClaimed(const std::string& id) override;

protected:
    /// The models of the number-th synchronisation (0 at the run step).
    virtual std::vector<GalvoraLetterModel> GetLetterModels(std::int32_t number) = 0;

    static std::string GenerateId();
    static GalvoraLetterModel CreateLetterModel(std::optional<std::string> id, std::optional<std::string> hash,
                                                std::optional<std::string> title, std::optional<std::string> message,
                                                std::optional<Platform::DateTime> receivedAt,
                                                std::optional<Platform::DateTime> expiredAt, bool isRead,
                                                bool isClaimed, Platform::JsonValue attachment);

    Platform::Task<SyncLettersResultPtr> DoSyncLettersAsync(Platform::CancellationToken token) override;

private:
    std::vector<GalvoraLetterModel> GetLetterModelsInternal();
    GalvoraLetterModel* FindModel(const std::string& id);

    std::vector<GalvoraLetterModel> _models;
    std::int32_t _syncCount = 0;
};

}  // namespace Wendax::Mail
