#pragma once
// The pictures of the languages the player can choose: the resource
// "LocalizationServiceResourcesLibrary", a list "_resources" of culture names with their icons.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ScriptableSingleton.h"
#include "platform/core/Type.h"
#include "platform/data/JsonValue.h"
#include "platform/data/Members.h"
#include "platform/render/Sprite.h"

namespace Game {

/// Elements "cultureName" and "cultureIcon" (the icon's sprite name).
struct LocalizationServiceCultureResource {
    std::string cultureName;
    std::string cultureIcon;

    /// The icon as a sprite of that name; none for a blank name.
    std::shared_ptr<const Platform::Sprite> Icon() const;

    static void Describe(Platform::Members<LocalizationServiceCultureResource>& m);
    friend bool operator==(const LocalizationServiceCultureResource&, const LocalizationServiceCultureResource&) = default;
};

/// Loaded on first use; none when the resource is missing (logged once). Main thread.
class LocalizationServiceResourcesLibrary : public Wendax::ScriptableSingleton<LocalizationServiceResourcesLibrary> {
public:
    static constexpr const char* ResourceName = "LocalizationServiceResourcesLibrary";

    static LocalizationServiceResourcesLibrary* Instance();
    /// Entry by entry: one that does not fit is logged with its path and left out.
    void ReadAsset(const Platform::JsonValue& document);

    /// The resource of exactly that culture name, or null. The table is built on first use; a
    /// name listed again is logged and its later entries are not found.
    const LocalizationServiceCultureResource* Find(std::string_view cultureName) const;

    static void Describe(Platform::Members<LocalizationServiceResourcesLibrary>& m);

    std::vector<LocalizationServiceCultureResource> _resources;

private:
    mutable std::optional<std::map<std::string, const LocalizationServiceCultureResource*, std::less<>>> _byName;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::LocalizationServiceResourcesLibrary, "Game.LocalizationServiceResourcesLibrary")
