#pragma once
// The process-wide registry of persisted records, with autosave on pause and quit.
#include <functional>
#include <memory>
#include <string>

#include "app/storage/DataProviderEntity.h"
#include "app/storage/StorageServiceConfig.h"
#include "app/storage/StorageServiceEventsHandler.h"
#include "platform/core/Event.h"
#include "platform/data/OrderedMap.h"
#include "platform/scene/ObjectRef.h"

namespace Vornis::Storage {

/// Records are registered under string ids by their owners, who load them; the service only
/// saves. Once Run, every provider registered with Autosave that holds a record is saved when the
/// application pauses or the host object is destroyed, at most once per frame. Main thread.
class StorageService {
public:
    /// The one instance, created on first use. AppHost::ResetForTests resets it.
    static StorageService& Instance();

    /// Called before and after each save-all pass; errors they throw are logged.
    std::function<void()> AutoSaveStarted;
    std::function<void()> AutoSaveCompleted;

    /// DuplicateKeyException for an id already registered (the first registration stays);
    /// ArgumentNullException("dataProvider") for a null provider. Neither loads nor saves.
    void AddDataProvider(const std::string& id, std::shared_ptr<IDataProvider<>> dataProvider,
                         DataProviderOptions options = DataProviderOptions::None);
    bool RemoveDataProvider(const std::string& id);
    /// Removes every id registered with this very provider object; false when there was none.
    bool RemoveDataProvider(const IDataProvider<>* dataProvider);
    /// The registration under an id, or null.
    const DataProviderEntity* FindDataProvider(const std::string& id) const;

    /// Saves each distinct autosave provider holding a record once, in registration order; a
    /// provider's error is logged and the others are still saved. Nothing before Run.
    void SaveAll();
    /// Arms autosave: an events handler object under the attached host's scene object. Throws
    /// InvalidOperationException without an attached host. Running again while armed does nothing.
    void Run(StorageServiceConfig& config);
    bool IsReady() const { return _ready; }

private:
    StorageService() = default;
    void Reset();

    bool _ready = false;
    Platform::OrderedMap<std::string, DataProviderEntity> _providers;
    Platform::ObjectRef<StorageServiceEventsHandler> _handler;
    Platform::Subscription _subscription;
};

}  // namespace Vornis::Storage
