/*
 * Turns the authored fields of a catalogue item into a library entry, and lets wall, floor and
 * sprite items read or swap what their renderer shows. The material and sprite accessors go
 * through a renderer lookup that caches its result, so they cope with an object that has no
 * renderer.
 */
#include "gameplay/customisation/AbstractRedecorItem.h"

#include <algorithm>

#include "decor/RedecorLibrary.h"
#include "gameplay/unpacking/items/KnownTags.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Game {

Platform::Transform& AbstractRedecorItem::LibraryItemTransform() const { return GetTransform(); }

bool AbstractRedecorItem::HasTag(const std::string& tag) const { return std::find(_tags.begin(), _tags.end(), tag) != _tags.end(); }

bool AbstractRedecorItem::IsDefaultRotated() const { return GetTransform().Rotation() == Platform::Quaternion::identity; }

std::vector<std::pair<std::string, std::string>> AbstractRedecorItem::GetAllTags() {
    std::vector<std::pair<std::string, std::string>> tags;
    for (auto& item : KnownTags::GetAllTagsItems()) tags.emplace_back(std::move(item.text), std::move(item.value));
    return tags;
}

std::shared_ptr<RedecorLibraryObject> AbstractRedecorItem::MakeLibraryObject(Platform::Assets::AssetReference assetReference) const {
    auto object = std::make_shared<RedecorLibraryObject>();
    // Assigns just the base part of the new object; the fields of the derived type are filled one
    // by one below.
    static_cast<LibraryObject&>(*object) = LibraryObject(_bundleID, _guid, _tags, std::move(assetReference));
    object->_tier = _tier;
    // An authored price of 0 or -5 becomes 50, while 1 stays 1.
    object->_price = _price < 1 ? DefaultPrice : _price;
    object->_firstUseForAd = _firstUseForAd;
    object->_categoryType = _categoryType;
    // A materials category is never rotatable, even with NoRotation unset.
    object->_isRotatable = !RedecorLibraryCategory::IsMaterialsCategory(_categoryType) && !NoRotation;
    object->_connectedGuids = _connectedGuids;
    return object;
}

// Null when the object has no such renderer, in which case the next call searches again. The copy
// constructor leaves the cached reference out, so a clone finds the renderer on its own object.
Platform::MeshRenderer* RedecorMaterial::MeshRenderer() {
    if (!_meshRenderer.Get()) _meshRenderer = GetComponent<Platform::MeshRenderer>();
    return _meshRenderer.Get();
}

// Null can mean either no renderer or a renderer without a material.
std::shared_ptr<Platform::Material> RedecorMaterial::CurrentMaterial() {
    auto* renderer = MeshRenderer();
    return renderer ? renderer->SharedMaterial() : nullptr;
}

void RedecorMaterial::ApplyMaterial(std::shared_ptr<Platform::Material> material) {
    if (auto* renderer = MeshRenderer()) renderer->SetSharedMaterial(std::move(material));
}

Platform::SpriteRenderer* RedecorSprite::SpriteRenderer() {
    if (!_sr.Get()) _sr = GetComponent<Platform::SpriteRenderer>();
    return _sr.Get();
}

std::shared_ptr<const Platform::Sprite> RedecorSprite::CurrentSprite() {
    auto* renderer = SpriteRenderer();
    return renderer ? renderer->Sprite() : nullptr;
}

// Does nothing when the object has no sprite renderer.
void RedecorSprite::ApplySprite(std::shared_ptr<const Platform::Sprite> sprite) {
    if (auto* renderer = SpriteRenderer()) renderer->SetSprite(std::move(sprite));
}

std::string RedecorCategorySettings::CategoryName() const {
    for (const auto& [name, type] : RedecorLibraryCategory::GetAllItems())
        if (type == CaterogyType) return name;
    // A value missing from the table is given as its number, so an unlisted 7 would read "7".
    return std::to_string(static_cast<std::int32_t>(CaterogyType));
}

}  // namespace Game
