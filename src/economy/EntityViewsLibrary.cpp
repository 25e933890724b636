/*
 * Reads the configured 2D views from a JSON asset and serves them through a table keyed by type
 * and id. The constructor parses the bytes and keeps the entries that fit; a document that cannot
 * be used leaves the list empty instead of throwing. EntityViews() builds the table on its first
 * call and reuses it afterwards.
 */
#include "economy/EntityViewsLibrary.h"

#include <functional>

#include "economy/LibraryDocuments.h"
#include "platform/core/Errors.h"
#include "platform/data/JsonText.h"
#include "platform/data/RecordSerializer.h"

namespace Game {

void EntityViewSettings::Describe(Platform::Members<EntityViewSettings>& m) {
    m.Field("_type", &EntityViewSettings::_type).Field("_id", &EntityViewSettings::_id).Field("_entity2DView", &EntityViewSettings::_entity2DView);
}

std::size_t EntityViewKeyHash::operator()(const EntityViewKey& key) const {
    return std::hash<std::string>{}(key.id) * 31u + static_cast<std::size_t>(key.type);
}

EntityViewsLibrary::EntityViewsLibrary(std::string key, const std::vector<std::uint8_t>& bytes)
    : AddressablesSingleton(std::move(key), AssetTypeName) {
    Platform::JsonValue document;
    try {
        // The view covers the bytes without copying them and carries their length, so they need no
        // terminating zero.
        document = Platform::JsonText::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const std::exception& error) {
        Platform::Console::LogError(std::string(AssetTypeName) + ": " + error.what() + " The library is empty.");
        return;
    }
    // A document that is not an object yields end(), so it meets the same check and message as a
    // missing list.
    const auto entries = document.is_object() ? document.find("_entityViewsSettings") : document.end();
    if (entries == document.end() || !entries->is_array()) {
        Platform::Console::LogError(std::string(AssetTypeName) + ": '_entityViewsSettings' is not a list; the library is empty.");
        return;
    }
    for (std::size_t i = 0; i < entries->size(); ++i) {
        // The index is the position in the asset: with entry 0 left out, a bad entry 2 is still
        // reported as [2].
        const std::string path = "_entityViewsSettings[" + std::to_string(i) + "]";
        try {
            Platform::ReadContext ctx(Platform::DataFormat::Text);
            EntityViewSettings settings;
            Platform::RecordDescriptor<EntityViewSettings>::Get().Read((*entries)[i], settings, ctx);
            // Reached only after a complete read, so a half-filled entry does not get into the
            // list.
            _entityViewsSettings.push_back(std::move(settings));
        } catch (const std::exception& error) {
            Platform::Console::LogError(std::string(AssetTypeName) + ": " + path + ": " + error.what() + " The entry is left out.");
        }
    }
}

void EntityViewsLibrary::RegisterAssetType() { LibraryDocuments::RegisterAssetType<EntityViewsLibrary>(AssetTypeName); }

EntityViewsLibrary* EntityViewsLibrary::Instance() {
    RegisterAssetType();
    return AddressablesSingleton::Instance();
}

const std::unordered_map<EntityViewKey, const EntityViewSettings*, EntityViewKeyHash>& EntityViewsLibrary::EntityViews() const {
    if (_entityViews) return *_entityViews;
    // Built locally and stored only when complete. After a repeated key the cached table is still
    // unset, so the next call tries again and throws again. The values point into
    // _entityViewsSettings, which must not grow, shrink or be reordered once the table exists.
    std::unordered_map<EntityViewKey, const EntityViewSettings*, EntityViewKeyHash> table;
    for (const auto& settings : _entityViewsSettings)
        if (!table.emplace(EntityViewKey{settings._type, settings._id}, &settings).second)
            throw Platform::ArgumentException("An item with the same key has already been added. Key: " +
                                              std::to_string(static_cast<int>(settings._type)) + " " + settings._id);
    return _entityViews.emplace(std::move(table));
}

}  // namespace Game
