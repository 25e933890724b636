#pragma once
// A store of records by identifier in the player preferences, saved on pause and quit. No part
// of the game uses it; the save record goes through the storage service instead.
#include <map>
#include <memory>
#include <string>

#include "framework/records/GameDataManagerEventsHandler.h"
#include "framework/records/IGameData.h"
#include "framework/records/IGameDataStorage.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/ObjectRef.h"

namespace Wendax {

/// Storage errors are logged and the manager goes on with fresh or unsaved records. Main thread.
class GameDataManager {
public:
    /// Created on first use, with its events handler object kept across scene loads.
    static GameDataManager& Instance();
    /// Drops the instance and its handler; the next Instance uses `storage` (default: the
    /// player preferences).
    static void ResetForTests(std::shared_ptr<IGameDataStorage> storage = nullptr);

    template <class T>
    static std::string GetIdentifierFromType() {
        return Platform::TypeName<T>();
    }

    IGameData* GetData(const std::string& identifier) const;
    /// Null when absent; InvalidCastException when the record is of another type.
    template <class T>
    std::shared_ptr<T> GetData(const std::string& identifier) const {
        auto found = _data.find(identifier);
        if (found == _data.end()) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(found->second);
        if (!typed) throw Platform::InvalidCastException();
        return typed;
    }
    /// The record held under the identifier (a blank one means T's full name), else the stored
    /// one, else a fresh T; a new record is held and gets OnAfterLoad.
    template <class T>
    std::shared_ptr<T> Load(std::string identifier) {
        if (IsBlank(identifier)) identifier = GetIdentifierFromType<T>();
        if (auto held = GetData<T>(identifier)) return held;
        std::shared_ptr<T> data;
        try {
            data = _storage->Load<T>(identifier);
        } catch (...) {
            Platform::Console::LogException(std::current_exception());
        }
        if (!data) data = std::make_shared<T>();
        _data[identifier] = data;
        data->OnAfterLoad();
        return data;
    }
    /// False when nothing is held under the identifier.
    bool Save(const std::string& identifier);
    /// OnBeforeSave, then stores it (a blank identifier means the record's type name); false
    /// when the storage fails (logged).
    bool Save(std::string identifier, IGameData& data);
    void SaveAll();
    void Remove(const std::string& identifier);

private:
    explicit GameDataManager(std::shared_ptr<IGameDataStorage> storage);
    static bool IsBlank(const std::string& identifier);
    void OnApplicationClosing();

    std::map<std::string, std::shared_ptr<IGameData>> _data;
    std::shared_ptr<IGameDataStorage> _storage;
    Platform::ObjectRef<GameDataManagerEventsHandler> _handler;
    Platform::Subscription _pausedSubscription;
    Platform::Subscription _closingSubscription;
};

}  // namespace Wendax
