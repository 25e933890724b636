#pragma once
// The file a backend client keeps its session record in.
#include <memory>
#include <string>

#include "app/storage/DataProviderBase.h"
#include "app/storage/JsonFileProvider.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"

namespace Galvora {

/// A record held for the run only: saving it writes nowhere.
template <class TData>
class SessionRecordInMemory final : public Vornis::Storage::DataProviderBase<TData> {
public:
    bool Exists() const override { return false; }
    void Load() override {}
    void Delete() override {}

protected:
    bool WriteRecord(const Vornis::Storage::SaveFailureHandler&, bool) override { return false; }
    std::string LoadFailureMessage() const override { return {}; }
};

/// The session record of a client, loaded from its file in the persistent data folder as plain
/// JSON (no BSON, no gzip), readable by the player's user alone since it holds the session's
/// tokens: the stored record, or a fresh one when there is none or it is damaged. A file that
/// cannot be opened is logged and the record is kept in memory for the run, so a fresh record
/// never takes the place of one that may still be good. The record saves itself through the
/// provider returned. Main thread.
template <class TData>
std::shared_ptr<Vornis::Storage::IDataProvider<TData>> OpenSessionRecord(const std::string& fileName) {
    using Vornis::Storage::RuntimeMode;
    std::shared_ptr<Vornis::Storage::IDataProviderMutable<TData>> provider =
        std::make_shared<Vornis::Storage::JsonFileProvider<TData>>(fileName, RuntimeMode::Disabled, RuntimeMode::Disabled,
                                                                   Platform::FilePermissions::OwnerOnly);
    try {
        provider->LoadOrCreate();
    } catch (...) {
        Platform::Console::LogError("Failed to load file '" + fileName + "'; the backend session is kept for this run only.\n" +
                                    Platform::FullText(std::current_exception()));
        provider = std::make_shared<SessionRecordInMemory<TData>>();
        provider->SetData(std::make_unique<TData>());
    }
    provider->Data()->SetDataProvider(provider.get());
    return provider;
}

}  // namespace Galvora
