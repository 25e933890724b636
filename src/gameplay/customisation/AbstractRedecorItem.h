#pragma once
// Catalogue content in a room: the authored description of a catalogue entry on the root of its
// scene object (AbstractRedecorItem), and its kinds: one tile of a wall or floor whose material is
// swapped (RedecorMaterial), a sprite item (RedecorSprite); 3D models are RedecorModel. Two
// authoring components describe catalogue categories.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "decor/LibraryCategory.h"
#include "economy/LibraryItemID.h"
#include "gameplay/RenovationUISettings.h"
#include "platform/assets/AssetReference.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "state/DecorTypes.h"

namespace Platform {
class Material;
}  // namespace Platform

namespace Game {

class RedecorLibraryObject;

/// Scene component; main thread. Every field is authored on the content templates.
class AbstractRedecorItem : public Platform::Component, public ILibraryItemID {
public:
    /// The library's price of an entry authored at 0 or below.
    static constexpr std::int32_t DefaultPrice = 50;

    RedecorObjectTier _tier = RedecorObjectTier::Tier1;
    Game::BundleID _bundleID = Game::BundleID::Unknown;
    Game::UseTag _useTag = Game::UseTag::None;
    std::int32_t _price = 0;
    bool _firstUseForAd = false;
    std::string _categoryName;
    RedecorCategoryType _categoryType = RedecorCategoryType::None;
    std::string _guid;
    bool NoRotation = false;
    std::vector<std::string> _tags;
    std::vector<std::string> _connectedGuids;

    RedecorObjectTier Tier() const { return _tier; }
    void SetTier(RedecorObjectTier tier) { _tier = tier; }
    Game::BundleID BundleID() const override { return _bundleID; }  // NOLINT: the entry's name
    void SetBundleID(Game::BundleID id) { _bundleID = id; }
    Game::UseTag UseTag() const override { return _useTag; }  // NOLINT: the entry's name
    void SetUseTag(Game::UseTag tag) { _useTag = tag; }
    std::int32_t Price() const { return _price; }
    bool FirstUseForAd() const { return _firstUseForAd; }
    void SetFirstUseForAd(bool value) { _firstUseForAd = value; }
    const std::string& CategoryName() const { return _categoryName; }
    RedecorCategoryType CategoryType() const { return _categoryType; }
    const std::string& Guid() const override { return _guid; }
    void SetGuid(std::string guid) override { _guid = std::move(guid); }
    Platform::Transform& LibraryItemTransform() const override;
    const std::vector<std::string>& Tags() const { return _tags; }
    const std::vector<std::string>& ConnectedGuids() const { return _connectedGuids; }

    /// Ordinal, case-sensitive.
    bool HasTag(const std::string& tag) const;
    /// The world rotation is the identity (quaternion dot product above 0.999999): the right wall.
    bool IsDefaultRotated() const;
    /// The item tag table's names as (text, value) pairs sorted by text: the editor's tag picker.
    static std::vector<std::pair<std::string, std::string>> GetAllTags();
    /// The library entry made from this item: a price below 1 becomes DefaultPrice; rotatable
    /// unless a materials category or NoRotation.
    std::shared_ptr<RedecorLibraryObject> MakeLibraryObject(Platform::Assets::AssetReference assetReference) const;

protected:
    AbstractRedecorItem() = default;
    AbstractRedecorItem(const AbstractRedecorItem&) = default;
};

/// One tile of a wall or floor.
class RedecorMaterial : public AbstractRedecorItem {
public:
    std::int32_t TileColumn = 0;
    std::int32_t TileRow = 0;

    RedecorMaterial() = default;
    RedecorMaterial(const RedecorMaterial& other) : AbstractRedecorItem(other), TileColumn(other.TileColumn), TileRow(other.TileRow) {}

    /// The renderer on the tile's object, looked up again once the cached one has gone.
    Platform::MeshRenderer* MeshRenderer();
    std::shared_ptr<Platform::Material> CurrentMaterial();
    void ApplyMaterial(std::shared_ptr<Platform::Material> material);
    bool IsRightWallRotated() const { return IsDefaultRotated(); }
    bool IsLeftWallRotated() const { return !IsDefaultRotated(); }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RedecorMaterial>(*this); }

private:
    Platform::ObjectRef<Platform::MeshRenderer> _meshRenderer;
};

/// A flat sprite item.
class RedecorSprite : public AbstractRedecorItem {
public:
    RedecorSprite() = default;
    RedecorSprite(const RedecorSprite& other) : AbstractRedecorItem(other) {}

    Platform::SpriteRenderer* SpriteRenderer();
    std::shared_ptr<const Platform::Sprite> CurrentSprite();
    void ApplySprite(std::shared_ptr<const Platform::Sprite> sprite);

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RedecorSprite>(*this); }

private:
    Platform::ObjectRef<Platform::SpriteRenderer> _sr;
};

/// Authoring: one catalogue category's icons and flags (read by the renovation UI settings).
class RedecorCategorySettings : public Platform::Component {
public:
    RedecorCategoryType CaterogyType = RedecorCategoryType::None;
    std::shared_ptr<const Platform::Sprite> PinIcon;
    std::shared_ptr<const Platform::Sprite> CatalogIcon;
    bool ShowInCatalog = true;
    bool IsObjectShadowAvailable = true;

    /// The enumeration name of the category.
    std::string CategoryName() const;
    /// What the renovation UI settings' entry is made of (by picture names).
    RedecorCategorySource ToSource() const {
        return {CaterogyType, ShowInCatalog, PinIcon ? PinIcon->Name() : std::string(),
                CatalogIcon ? CatalogIcon->Name() : std::string(), IsObjectShadowAvailable};
    }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RedecorCategorySettings>(*this); }
};

/// Authoring: a catalogue category's sub-categories.
class RedecorSubcategoriesSettings : public Platform::Component {
public:
    std::vector<LibrarySubcategory> _subcategories;
    const std::vector<LibrarySubcategory>& Subcategories() const { return _subcategories; }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RedecorSubcategoriesSettings>(*this); }
};

}  // namespace Game
