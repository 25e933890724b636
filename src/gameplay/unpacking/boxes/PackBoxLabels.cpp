/*
 * Turns the label document into records and looks them up by id. Instance hands out the loaded
 * asset or, when loading fails, one shared empty asset, so its callers get an object either way.
 * ReadAsset replaces the whole list, which GetLabel then searches from the front.
 */
#include "gameplay/unpacking/boxes/PackBoxLabels.h"

#include <memory>

#include "economy/ContentAssetReading.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/SceneFields.h"

namespace Game {

void PackBoxLabels::Label::Describe(Platform::Members<Label>& m) {
    m.Field("LabelID", &Label::LabelID)
        .Field("DefaultText", &Label::DefaultText)
        .Field("LocalisationKey", &Label::LocalisationKey)
        .Field("icon", &Label::icon)
        .Field("textColor", &Label::textColor);
}

void PackBoxLabels::Describe(Platform::Members<PackBoxLabels>& m) { m.Field("KnownLabels", &PackBoxLabels::KnownLabels); }

PackBoxLabels& PackBoxLabels::Instance() {
    // Without a readable document the empty asset stands in for the rest of the run, so the
    // document is not read (and its fault logged) again.
    static std::shared_ptr<PackBoxLabels> empty;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Gameplay, [] { empty.reset(); });
    if (empty) return *empty;
    if (auto* loaded = ContentAssetReading::LoadLibrary<PackBoxLabels>(ResourceName)) return *loaded;
    empty = Tovik::ScriptableAsset::CreateInstance<PackBoxLabels>();
    return *empty;
}

void PackBoxLabels::ReadAsset(const Platform::JsonValue& document) {
    KnownLabels = ContentAssetReading::ReadEntries<Label>(document, "KnownLabels", ResourceName);
}

// The pointer leads into KnownLabels, so it must not be kept across a ReadAsset.
const PackBoxLabels::Label* PackBoxLabels::GetLabel(LabelID labelId) const {
    for (const auto& label : KnownLabels)
        if (label.LabelID == labelId) return &label;
    return nullptr;
}

}  // namespace Game
