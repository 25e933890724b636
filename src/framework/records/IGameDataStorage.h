#pragma once
// Where the game data manager keeps its records.
#include <memory>
#include <optional>
#include <string>

#include "framework/records/IGameData.h"
#include "platform/data/JsonText.h"
#include "platform/data/RecordSerializer.h"

namespace Wendax {

class IGameDataStorage {
public:
    virtual ~IGameDataStorage() = default;
    /// The stored JSON text, or none.
    virtual std::optional<std::string> LoadText(const std::string& identifier) = 0;
    virtual void Save(const std::string& identifier, const IGameData& data) = 0;
    /// False when nothing was stored under the identifier.
    virtual bool Remove(const std::string& identifier) = 0;

    /// A fresh T read from the stored text; null when nothing (or a JSON null) is stored. Text
    /// that does not fit T throws SerializationException.
    template <class T>
    std::shared_ptr<T> Load(const std::string& identifier) {
        auto text = LoadText(identifier);
        if (!text) return nullptr;
        auto document = Platform::JsonText::Parse(*text);
        if (document.is_null()) return nullptr;
        auto record = std::make_shared<T>();
        Platform::RecordSerializer::Populate(document, *record);
        return record;
    }
};

}  // namespace Wendax
