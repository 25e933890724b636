#pragma once
// Record hook: told when a provider has read the record from its store.
namespace Vornis::Storage::Events {

/// Called right after a load from the store, never for a freshly constructed record.
class IAfterLoadedHandler {
public:
    virtual ~IAfterLoadedHandler() = default;
    virtual void OnAfterLoad() = 0;
};

}  // namespace Vornis::Storage::Events
