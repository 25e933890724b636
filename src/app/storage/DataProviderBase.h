#pragma once
// What every provider of a record of type T shares: the held record, the record hooks, and the
// order of Save and LoadOrCreate.
#include <exception>
#include <memory>
#include <string>
#include <type_traits>

#include "app/storage/IAfterLoadedHandler.h"
#include "app/storage/IBeforeSaveHandler.h"
#include "app/storage/IDataProviderMutable.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/storage/StorageErrors.h"

namespace Vornis::Storage {

/// T is default-constructible; a fresh record is T{}.
template <class T>
class DataProviderBase : public IDataProviderMutable<T> {
public:
    static_assert(std::is_default_constructible_v<T>, "a record needs a parameterless constructor");

    T* Data() const override { return _data.get(); }
    bool HasData() const override { return _data != nullptr; }
    void Clear() override { _data.reset(); }
    void SetData(std::unique_ptr<T> data) override { _data = std::move(data); }

    /// Nothing without a record; else OnBeforeSave, then the record is written (see WriteRecord).
    void Save() override { Save(SaveFailureHandler()); }
    void Save(const SaveFailureHandler& failed) override {
        if (!_data) return;
        OnBeforeSave();
        WriteRecord(failed, false);
    }
    bool SaveIfChanged(const SaveFailureHandler& failed) override {
        if (!_data) return false;
        OnBeforeSave();
        return WriteRecord(failed, true);
    }
    /// Loads when the store has the record; a record found damaged is logged (the failure
    /// message as information, then the error) and, like a missing record, gives a fresh one.
    /// A store that cannot be got at (Exists or Load failing with IsAccessFailure) throws and
    /// leaves the provider empty.
    void LoadOrCreate() override {
        if (Exists()) {
            try {
                Load();
                return;
            } catch (...) {
                auto error = std::current_exception();
                if (Platform::IsAccessFailure(error)) throw;
                Platform::Console::Log(LoadFailureMessage());
                Platform::Console::LogError(Platform::FullText(error));
            }
        }
        Create();
    }

    /// The store holds a record (it may still be unreadable).
    virtual bool Exists() const = 0;
    /// Reads the record from the store and holds it (then OnAfterLoad); errors are thrown.
    virtual void Load() = 0;
    /// Holds a fresh record (no OnAfterLoad).
    virtual void Create() { _data = std::make_unique<T>(); }

protected:
    /// Writes the held record (there is one) to the store, or hands it to the save worker; with
    /// `changedOnly`, not when the store holds this very record already. Whether it wrote. Errors
    /// found before the hand-off are thrown; later ones go to `failed` (empty: the log).
    virtual bool WriteRecord(const SaveFailureHandler& failed, bool changedOnly) = 0;
    virtual std::string LoadFailureMessage() const = 0;

    void HoldLoaded(std::unique_ptr<T> data) {
        _data = std::move(data);
        OnAfterLoad();
    }
    /// Calls the held record's IAfterLoadedHandler::OnAfterLoad, when it has one.
    virtual void OnAfterLoad() {
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* handler = dynamic_cast<Events::IAfterLoadedHandler*>(_data.get())) handler->OnAfterLoad();
        }
    }
    /// Calls the held record's IBeforeSaveHandler::OnBeforeSave, when it has one.
    virtual void OnBeforeSave() {
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* handler = dynamic_cast<Events::IBeforeSaveHandler*>(_data.get())) handler->OnBeforeSave();
        }
    }

    std::unique_ptr<T> _data;
};

}  // namespace Vornis::Storage
