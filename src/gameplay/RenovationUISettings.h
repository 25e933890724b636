#pragma once
// The renovation HUD's and the catalogue's icons and texts per task kind, furniture category,
// decoration category and room type: resource "RenovationUISettings".
//
// The document: {"TasksSettings": [{"Task", "LocalisationKey", "icon"}],
// "RedecorCategoriesSettings": [{"Category", "ShowInCatalog", "CategoryIcon", "UiCategoryIcon",
// "CatalogCategoryIcon", "IsObjectsShadowAvailable"}], "DecorationCategorySettings": [{"Category",
// "CatalogIcon"}], "RoomIcons": [{"RoomType", "icon"}]}; kinds are stored as their numbers, icons
// as sprite names.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/ScriptableSingleton.h"
#include "platform/core/Type.h"
#include "platform/data/JsonValue.h"
#include "platform/data/Members.h"
#include "state/DecorTypes.h"
#include "state/RenovationTaskType.h"
#include "state/UnpackingSettings.h"

namespace Game {

class DecorationCategorySettings;

struct TaskUISettings {
    RenovationTaskType Task = RenovationTaskType::None;
    std::string LocalisationKey;
    /// Sprite name; empty for none.
    std::string icon;

    static void Describe(Platform::Members<TaskUISettings>& m);
};

struct RedecorCategoryUISettings {
    RedecorCategoryType Category = RedecorCategoryType::None;
    bool ShowInCatalog = false;
    std::string CategoryIcon;
    std::string UiCategoryIcon;
    std::string CatalogCategoryIcon;
    bool IsObjectsShadowAvailable = false;

    static void Describe(Platform::Members<RedecorCategoryUISettings>& m);
};

struct DecorationCategoryUISettings {
    DecorationCategoryType Category = DecorationCategoryType::None;
    std::string CatalogIcon;

    static void Describe(Platform::Members<DecorationCategoryUISettings>& m);
};

struct RoomIconSettings {
    Game::RoomType RoomType = Game::RoomType::Unknown;
    std::string icon;

    static void Describe(Platform::Members<RoomIconSettings>& m);
};

/// What a furniture-library category's authoring node gives an entry.
struct RedecorCategorySource {
    RedecorCategoryType CategoryType = RedecorCategoryType::None;
    bool ShowInCatalog = false;
    std::string PinIcon;
    /// Empty: the pin icon stands in.
    std::string CatalogIcon;
    bool IsObjectsShadowAvailable = false;
};

/// Loaded on first use (a missing or unreadable resource is logged once and gives empty lists);
/// every lookup answers, with an entry that carries only the asked kind when the lists have
/// none. Main thread.
class RenovationUISettings : public Wendax::ScriptableSingleton<RenovationUISettings> {
public:
    static constexpr const char* ResourceName = "RenovationUISettings";

    /// The loaded asset, else one with empty lists.
    static RenovationUISettings& Instance();
    /// Entry by entry: one that does not fit is logged with its path and left out.
    void ReadAsset(const Platform::JsonValue& document);

    /// Rebuilds the furniture-category cache in list order: a later entry of a category replaces
    /// an earlier one.
    void Initialize();

    /// The first entry of the kind, else an unstored one with only the kind.
    TaskUISettings GetTaskUISettings(RenovationTaskType task) const;
    /// The cached entry, else the first of the list (not cached), else an unstored one.
    RedecorCategoryUISettings GetRedecorCategoriesSettings(RedecorCategoryType category) const;
    DecorationCategoryUISettings GetDecorationCategoriesSettings(DecorationCategoryType category) const;
    /// The cached icon, else the first entry's (then cached); none when no entry has the type
    /// (nothing cached, so the list is searched again next time).
    std::optional<std::string> GetRoomIcon(RoomType roomType);

    // Authoring operations; nothing in the game calls them.
    void ClearRedecorCategoriesSettings() { RedecorCategoriesSettings.clear(); }
    void ClearDecorationCategoriesSettings() { DecorationCategorySettings.clear(); }
    void AddRedecorCategoriesSettings(const RedecorCategorySource& category);
    void AddDecorationCategoriesSettings(const Game::DecorationCategorySettings& category);

    static void Describe(Platform::Members<RenovationUISettings>& m);

    std::vector<TaskUISettings> TasksSettings;
    std::vector<RedecorCategoryUISettings> RedecorCategoriesSettings;
    std::vector<DecorationCategoryUISettings> DecorationCategorySettings;
    std::vector<RoomIconSettings> RoomIcons;

private:
    std::map<RedecorCategoryType, RedecorCategoryUISettings> _redecorCategories;
    std::map<RoomType, std::string> _roomIcons;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RenovationUISettings, "Game.RenovationUISettings")
