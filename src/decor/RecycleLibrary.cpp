/*
 * Holds the recycle categories read from a document, finds them by name or index, and creates
 * scene objects from library entries. Lookups return pointers and references into the _categories
 * vector, so they stop being valid once that vector reallocates. Object creation is static and
 * goes through the shared instance, while the cache fill walks this object's own categories.
 */
#include "decor/RecycleLibrary.h"


namespace Game {

namespace {
constexpr const char* Name = "RecycleLibrary";
}

RecycleLibrary::RecycleLibrary(std::string key, const std::vector<std::uint8_t>& bytes) : RecycleLibrary(std::move(key)) {
    // The delegated constructor has already finished here, so if reading throws, the destructor
    // still runs for this object.
    ReadDocument(bytes);
}

PlainLibraryCategory* RecycleLibrary::GetCategory(const std::string& catName) {
    for (auto& category : _categories)
        if (category.IsCategoryName(catName)) return &category;
    return nullptr;
}

PlainLibraryCategory& RecycleLibrary::GetCategory(std::size_t index) {
    if (index >= _categories.size())
        throw Platform::ArgumentOutOfRangeException("There is no recycle category at " + std::to_string(index) + ".");
    return _categories[index];
}

bool RecycleLibrary::IsMaterialsCategory(const std::string& name) { return name == "Floor" || name == "Wall" || name == "WallpaperSkin"; }

Platform::GameObject* RecycleLibrary::CreateRecycleObject(const std::string& guid, Platform::Transform* parent, const std::string& objName) {
    auto* library = Instance();
    // A missing library, an unknown guid and a failed instantiation all end in null, so callers
    // need one check.
    if (!library) return nullptr;
    auto* entry = library->GetLibraryObject(guid, true, true);
    if (!entry) return nullptr;
    auto* object = library->InstantiateSceneObject(*entry, objName, nullptr);
    if (object && parent) object->SetParent(&parent->GetGameObject(), false);
    return object;
}

void RecycleLibrary::Describe(Platform::Members<RecycleLibrary>& m) { m.Field("_categories", &RecycleLibrary::_categories); }

void RecycleLibrary::FillObjectsCache(LibraryCaches& caches) {
    for (auto& category : _categories)
        for (auto& object : category.Objects()) caches.Add(*object, Name);
}

}  // namespace Game
