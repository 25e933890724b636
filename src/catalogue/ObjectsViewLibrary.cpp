/*
 * Reads the tier looks from JSON into a vector and hands them out as a map whose values point into
 * that vector. Reading drops the map, and the next lookup builds it again.
 */
#include "catalogue/ObjectsViewLibrary.h"

#include "economy/ContentAssetReading.h"
#include "state/SettingsConverters.h"

namespace Game {

void ObjectTierViewSettings::Describe(Platform::Members<ObjectTierViewSettings>& m) {
    using S = ObjectTierViewSettings;
    m.Field("tier", &S::tier).Field("color", &S::color, ColorConverter{}).Field("name", &S::name);
}

ObjectsViewLibrary* ObjectsViewLibrary::Instance() { return ContentAssetReading::LoadLibrary<ObjectsViewLibrary>(ResourceName); }

void ObjectsViewLibrary::ReadAsset(const Platform::JsonValue& document) {
    _tierViewSettings = ContentAssetReading::ReadEntries<ObjectTierViewSettings>(document, "_tierViewSettings", ResourceName);
    // The map points into the vector just replaced, so it must go too.
    _viewSettingsByTier.reset();
}

const std::map<RedecorObjectTier, const ObjectTierViewSettings*>& ObjectsViewLibrary::PatternColorsByTier() const {
    if (!_viewSettingsByTier) {
        std::map<RedecorObjectTier, const ObjectTierViewSettings*> byTier;
        // emplace keeps the entry already there, which is how the first record of a tier wins. The
        // pointers hold only until the vector is changed.
        for (const auto& settings : _tierViewSettings) byTier.emplace(settings.tier, &settings);
        _viewSettingsByTier = std::move(byTier);
    }
    return *_viewSettingsByTier;
}

void ObjectsViewLibrary::Describe(Platform::Members<ObjectsViewLibrary>& m) {
    m.Field("_tierViewSettings", &ObjectsViewLibrary::_tierViewSettings);
}

}  // namespace Game
