#pragma once
// Class-wide access to one game data record, loaded through the game data manager.
#include <memory>
#include <string>

#include "framework/records/GameDataManager.h"
#include "framework/records/IGameData.h"
#include "platform/core/ProcessState.h"
#include "platform/data/RecordSerializer.h"

namespace Wendax {

/// Base of a record T (class T : public GameDataSingleton<T>, with a Describe) stored under T's
/// full name. The hooks do nothing unless T overrides them. Main thread.
template <class T>
class GameDataSingleton : public IGameData {
public:
    /// Loaded on first use and kept.
    static T& Instance() {
        if (!_instance) {
            auto identifier = GameDataManager::GetIdentifierFromType<T>();
            _instance = GameDataManager::Instance().Load<T>(identifier);
            _instance->_identifier = identifier;
            static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Framework,
                                                                  [] { _instance.reset(); });
        }
        return *_instance;
    }

    /// Saves through the manager under the record's identifier.
    bool Save() { return GameDataManager::Instance().Save(_identifier); }
    const std::string& Identifier() const { return _identifier; }

    void OnAfterLoad() override {}
    void OnBeforeSave() override {}
    void OnApplicationClose() override {}
    std::string ToJson() const override { return Platform::RecordSerializer::ToJson(static_cast<const T&>(*this)); }
    std::string TypeFullName() const override { return Platform::TypeName<T>(); }

private:
    static inline std::shared_ptr<T> _instance;
    std::string _identifier;
};

}  // namespace Wendax
