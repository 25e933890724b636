#pragma once
// A record kept as text under one key of the engine's player preferences.
#include <memory>
#include <string>

#include "app/storage/DataProviderBase.h"
#include "app/storage/IDataSerializer.h"
#include "platform/data/DataErrors.h"
#include "platform/storage/MemoryStream.h"
#include "platform/storage/PlayerPrefs.h"

namespace Vornis::Storage {

/// The stored value is the serializer's output as text, so use a TextJsonSerializer. There is
/// no backup: a value that does not read makes LoadOrCreate start from a fresh record, which
/// the next save writes over it. Saving writes the preferences (PlayerPrefs::Save), which the
/// game hands to the save worker; the preferences are written only when a value changed.
template <class T>
class EnginePreferencesProvider : public DataProviderBase<T> {
public:
    /// ArgumentNullException("serializer") for a null serializer.
    EnginePreferencesProvider(std::string key, std::shared_ptr<IDataSerializer> serializer)
        : _serializer(std::move(serializer)), _key(std::move(key)) {
        if (!_serializer) throw Platform::ArgumentNullException("serializer");
    }

    const std::string& Key() const { return _key; }

    bool Exists() const override { return Platform::PlayerPrefs::HasKey(_key); }
    void Load() override {
        Platform::MemoryStream buffer(InitialCapacity);
        buffer.Write(Platform::PlayerPrefs::GetString(_key));
        buffer.SetPosition(0);
        auto record = _serializer->template Deserialize<T>(buffer, false);
        if (!record) throw Platform::InvalidDataException("Key '" + _key + "' has invalid data.");
        this->HoldLoaded(std::move(record));
    }
    /// Removes the key and writes the preferences, so the record is gone from the device too.
    void Delete() override {
        Platform::PlayerPrefs::DeleteKey(_key);
        Platform::PlayerPrefs::Save();
    }

protected:
    bool WriteRecord(const SaveFailureHandler& failed, bool changedOnly) override {
        Platform::MemoryStream buffer(InitialCapacity);
        _serializer->Serialize(buffer, *this->_data, true);
        const auto& bytes = buffer.Buffer();
        std::string text(bytes.begin(), bytes.end());
        if (changedOnly && Platform::PlayerPrefs::HasKey(_key) && Platform::PlayerPrefs::GetString(_key) == text) return false;
        Platform::PlayerPrefs::SetString(_key, text);
        Platform::PlayerPrefs::Save(failed);
        return true;
    }
    std::string LoadFailureMessage() const override {
        return "Failed to load data from key '" + _key + "'. Create new instead.";
    }

private:
    static constexpr std::size_t InitialCapacity = 1024;

    std::shared_ptr<IDataSerializer> _serializer;
    std::string _key;
};

}  // namespace Vornis::Storage
