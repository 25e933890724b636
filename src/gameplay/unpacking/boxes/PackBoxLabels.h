#pragma once
// The packing boxes' labels: resource "PackBoxLabels", read on first use.
//
// The document: {"KnownLabels": [{"LabelID", "DefaultText", "LocalisationKey", "icon",
// "textColor"}]}; the id as its number, the icon as a sprite name, the colour as [r, g, b, a].
#include <cstdint>
#include <string>
#include <vector>

#include "framework/ScriptableSingleton.h"
#include "platform/core/Type.h"
#include "platform/data/JsonValue.h"
#include "platform/data/Members.h"
#include "platform/math/Color.h"

namespace Game {

/// Loaded once; a missing or malformed document is logged once and gives no label, an entry that
/// does not fit is logged and left out. Main thread.
class PackBoxLabels : public Wendax::ScriptableSingleton<PackBoxLabels> {
public:
    static constexpr const char* ResourceName = "PackBoxLabels";

    enum class LabelID : std::int32_t {
        Paper = 0,
        Other = 1,
        Tech = 2,
        Textile = 3,
        Metal = 4,
        Unused_Glass = 5,
        Unused_Tools = 6,
        Trash = 7,
        Count = 8
    };

    struct Label {
        PackBoxLabels::LabelID LabelID = PackBoxLabels::LabelID::Paper;
        std::string DefaultText;
        std::string LocalisationKey;
        /// Sprite name; empty for none.
        std::string icon;
        Platform::Color textColor{1.0f, 1.0f, 1.0f, 1.0f};

        static void Describe(Platform::Members<Label>& m);
    };

    /// The loaded asset, else one without labels.
    static PackBoxLabels& Instance();
    void ReadAsset(const Platform::JsonValue& document);
    /// The first record of the id; null when there is none.
    const Label* GetLabel(LabelID labelId) const;

    static void Describe(Platform::Members<PackBoxLabels>& m);

    std::vector<Label> KnownLabels;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::PackBoxLabels, "Game.PackBoxLabels")
