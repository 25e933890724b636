#pragma once
// The recycle library "RecycleLibrary": what a renovation level clears away or cleans (old
// furniture and trash, old floors and walls, wallpapers and skins, stains, dirty-window textures,
// windows and curtains), in plain named categories the level generators look up by name. It takes
// no remote overrides.
//
// The document (content asset "RecycleLibrary"): {"_categories": [{"_name", "_objects": [...]}]}.
#include <cstdint>
#include <string>
#include <vector>

#include "decor/LibraryAuthoring.h"
#include "decor/LibraryCategory.h"
#include "decor/ContentLibrary.h"

namespace Game {

/// Main thread.
class RecycleLibrary final : public ContentLibrary<RecycleLibrary, LibrarySceneContainer> {
public:
    static constexpr const char* AssetTypeName = "RecycleLibrary";

    explicit RecycleLibrary(std::string key = AssetTypeName) : ContentLibrary(std::move(key)) {}
    RecycleLibrary(std::string key, const std::vector<std::uint8_t>& bytes);

    std::vector<PlainLibraryCategory>& Categories() { return _categories; }

    /// The first category of that name ignoring case; null when none.
    PlainLibraryCategory* GetCategory(const std::string& catName);
    /// ArgumentOutOfRangeException past the end.
    PlainLibraryCategory& GetCategory(std::size_t index);
    PlainLibraryCategory* GetFloorCategory() { return GetCategory(std::string("Floor")); }
    PlainLibraryCategory* GetWallCategory() { return GetCategory(std::string("Wall")); }
    PlainLibraryCategory* GetWallpapersCategory() { return GetCategory(std::string("Wallpapers")); }
    PlainLibraryCategory* GetWallpaperSkinsCategory() { return GetCategory(std::string("WallpaperSkin")); }
    PlainLibraryCategory* GetStainCategory() { return GetCategory(std::string("Stain")); }
    PlainLibraryCategory* GetDirtyTexturesCategory() { return GetCategory(std::string("DirtyWindowsTextures")); }

    // Name predicates: equality is ordinal, prefixes are case-sensitive.
    static bool IsMaterialsCategory(const std::string& name);
    static bool IsWallpaperCategory(const std::string& name) { return name == "Wallpapers"; }
    static bool IsCarpetCategory(const std::string& name) { return name == "Carpets"; }
    static bool IsSpriteCategory(const std::string& name) { return name == "Stain"; }
    static bool IsWindowCategory(const std::string& name) { return name.starts_with("Window_"); }
    static bool IsDirtyWindowCategory(const std::string& name) { return name.starts_with("WindowsDirty_"); }
    static bool IsCurtainsCategory(const std::string& name) { return name.starts_with("Curtains_"); }
    /// An old piece of furniture of such a category is carried to the side when removed.
    static bool IsRecyleToSide(const std::string& name) { return name.starts_with("Window_"); }

    /// Downloaded only (a warning when missing): made at the root under `objName`, then put under
    /// `parent` keeping its local position, rotation and scale; null when not found or not made.
    static Platform::GameObject* CreateRecycleObject(const std::string& guid, Platform::Transform* parent, const std::string& objName);
    /// The same, giving the new object's component T; an object without one is destroyed.
    template <class T>
    static T* CreateRecycleObject(const std::string& guid, Platform::Transform* parent, const std::string& objName) {
        auto* object = CreateRecycleObject(guid, parent, objName);
        if (!object) return nullptr;
        if (auto* component = object->template GetComponent<T>()) return component;
        Platform::Object::Destroy(object);
        return nullptr;
    }

    static void Describe(Platform::Members<RecycleLibrary>& m);

    std::vector<PlainLibraryCategory> _categories;

protected:
    void FillObjectsCache(LibraryCaches& caches) override;
    void ApplyRemoteOverrides(LibraryCaches&) override {}
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RecycleLibrary, "Game.RecycleLibrary")
