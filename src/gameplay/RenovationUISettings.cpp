/*
 * Serves icons, text keys and catalogue flags to the renovation UI, looked up by task, category or
 * room type. ReadAsset fills four lists from the content document, and the getters search them,
 * two of them by way of maps derived from the lists. Initialize builds the category map, while
 * GetRoomIcon fills the room map as rooms are asked for, so either map may be empty and the lists
 * stay the source. Further categories can be appended from authored sources.
 */
#include "gameplay/RenovationUISettings.h"

#include "decor/LibraryAuthoring.h"
#include "economy/ContentAssetReading.h"
#include "platform/core/ProcessState.h"

namespace Game {

void TaskUISettings::Describe(Platform::Members<TaskUISettings>& m) {
    m.Field("Task", &TaskUISettings::Task).Field("LocalisationKey", &TaskUISettings::LocalisationKey).Field("icon", &TaskUISettings::icon);
}

void RedecorCategoryUISettings::Describe(Platform::Members<RedecorCategoryUISettings>& m) {
    using S = RedecorCategoryUISettings;
    m.Field("Category", &S::Category)
        .Field("ShowInCatalog", &S::ShowInCatalog)
        .Field("CategoryIcon", &S::CategoryIcon)
        .Field("UiCategoryIcon", &S::UiCategoryIcon)
        .Field("CatalogCategoryIcon", &S::CatalogCategoryIcon)
        .Field("IsObjectsShadowAvailable", &S::IsObjectsShadowAvailable);
}

void DecorationCategoryUISettings::Describe(Platform::Members<DecorationCategoryUISettings>& m) {
    m.Field("Category", &DecorationCategoryUISettings::Category).Field("CatalogIcon", &DecorationCategoryUISettings::CatalogIcon);
}

void RoomIconSettings::Describe(Platform::Members<RoomIconSettings>& m) {
    m.Field("RoomType", &RoomIconSettings::RoomType).Field("icon", &RoomIconSettings::icon);
}

// The loaded library is asked for first on each call, so the empty instance stops being returned
// once a library is there. A reference obtained earlier does not switch over.
RenovationUISettings& RenovationUISettings::Instance() {
    if (auto* loaded = ContentAssetReading::LoadLibrary<RenovationUISettings>(ResourceName)) return *loaded;
    static std::shared_ptr<RenovationUISettings> empty;
    // Registered once, on the first call that finds no library. After a process reset the next
    // such call creates a fresh empty instance, so don't keep the reference across a reset.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Gameplay, [] { empty.reset(); });
    if (!empty) empty = Tovik::ScriptableAsset::CreateInstance<RenovationUISettings>();
    return *empty;
}

void RenovationUISettings::ReadAsset(const Platform::JsonValue& document) {
    TasksSettings = ContentAssetReading::ReadEntries<TaskUISettings>(document, "TasksSettings", ResourceName);
    RedecorCategoriesSettings =
        ContentAssetReading::ReadEntries<RedecorCategoryUISettings>(document, "RedecorCategoriesSettings", ResourceName);
    DecorationCategorySettings =
        ContentAssetReading::ReadEntries<DecorationCategoryUISettings>(document, "DecorationCategorySettings", ResourceName);
    RoomIcons = ContentAssetReading::ReadEntries<RoomIconSettings>(document, "RoomIcons", ResourceName);
    // Both maps hold copies of entries, which would go on answering with the old content after the
    // lists are replaced.
    _redecorCategories.clear();
    _roomIcons.clear();
}

// Run again after the list changes. If a category is listed twice the later entry wins here,
// whereas the getter's scan of the list stops at the first.
void RenovationUISettings::Initialize() {
    _redecorCategories.clear();
    for (const auto& entry : RedecorCategoriesSettings) _redecorCategories[entry.Category] = entry;
}

TaskUISettings RenovationUISettings::GetTaskUISettings(RenovationTaskType task) const {
    for (const auto& entry : TasksSettings)
        if (entry.Task == task) return entry;
    // An unlisted task gets an entry with just the task set and the rest at their defaults, so
    // callers need no null check.
    return TaskUISettings{.Task = task};
}

RedecorCategoryUISettings RenovationUISettings::GetRedecorCategoriesSettings(RedecorCategoryType category) const {
    if (const auto cached = _redecorCategories.find(category); cached != _redecorCategories.end()) return cached->second;
    // Reached before Initialize has run, or for a category appended since.
    for (const auto& entry : RedecorCategoriesSettings)
        if (entry.Category == category) return entry;
    return RedecorCategoryUISettings{.Category = category};
}

DecorationCategoryUISettings RenovationUISettings::GetDecorationCategoriesSettings(DecorationCategoryType category) const {
    for (const auto& entry : DecorationCategorySettings)
        if (entry.Category == category) return entry;
    return DecorationCategoryUISettings{.Category = category};
}

std::optional<std::string> RenovationUISettings::GetRoomIcon(RoomType roomType) {
    if (const auto cached = _roomIcons.find(roomType); cached != _roomIcons.end()) return cached->second;
    // The first entry for the room wins, and its icon is remembered. A miss is not, so an entry
    // listed later is still found.
    for (const auto& entry : RoomIcons)
        if (entry.RoomType == roomType) return _roomIcons[roomType] = entry.icon;
    return std::nullopt;
}

// Changes the list alone: a new category is found at once by the getter's scan, but one already in
// the map keeps its old settings until Initialize. The pin icon also fills the catalogue icon when
// the source has none.
void RenovationUISettings::AddRedecorCategoriesSettings(const RedecorCategorySource& category) {
    RedecorCategoriesSettings.push_back({.Category = category.CategoryType,
                                         .ShowInCatalog = category.ShowInCatalog,
                                         .CategoryIcon = category.PinIcon,
                                         .UiCategoryIcon = category.PinIcon,
                                         .CatalogCategoryIcon = category.CatalogIcon.empty() ? category.PinIcon : category.CatalogIcon,
                                         .IsObjectsShadowAvailable = category.IsObjectsShadowAvailable});
}

void RenovationUISettings::AddDecorationCategoriesSettings(const Game::DecorationCategorySettings& category) {
    DecorationCategorySettings.push_back({.Category = category.CategoryType, .CatalogIcon = category.CatalogIcon});
}

void RenovationUISettings::Describe(Platform::Members<RenovationUISettings>& m) {
    using S = RenovationUISettings;
    m.Field("TasksSettings", &S::TasksSettings)
        .Field("RedecorCategoriesSettings", &S::RedecorCategoriesSettings)
        .Field("DecorationCategorySettings", &S::DecorationCategorySettings)
        .Field("RoomIcons", &S::RoomIcons);
}

}  // namespace Game
