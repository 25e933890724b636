#pragma once
// Record hook: told just before a provider serializes the record.
namespace Vornis::Storage::Events {

class IBeforeSaveHandler {
public:
    virtual ~IBeforeSaveHandler() = default;
    virtual void OnBeforeSave() = 0;
};

}  // namespace Vornis::Storage::Events
