#pragma once
// What opens an in-level catalogue: the caller's show options, the panel's configuration built
// from them, and the configuration the panel hands its collection. Dormant: no component of the
// game builds one; tests do. Plain data, main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/RedecorUIObjectPrices.h"
#include "decor/LibraryCategory.h"
#include "decor/RedecorController.h"
#include "decor/RedecorLibrary.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Game {

class ObjectsCatalogBase;

/// What a collection shows.
struct ObjectsCollectionConfig {
    virtual ~ObjectsCollectionConfig() = default;

    /// Shown as the first cell, of item type Placeholder.
    std::shared_ptr<RedecorLibraryObject> predefinedFirstItem;
    /// The room object being decorated; part of the reuse key.
    std::string customizableObjectID;
    std::string selectedObject;
    bool isFreeUnlockedObjects = false;
    /// Never built as a cell: a configuration with one is rebuilt every time.
    std::shared_ptr<RedecorLibraryObject> randomObject;
    bool isSelectedStateAvailable = false;
    bool dontUseObjectPrice = false;
    bool useObjectPackPrice = false;
    RedecorController* controller = nullptr;
    bool isItemsDraggable = false;
    RedecorObjectsCatalogSource source = RedecorObjectsCatalogSource::None;
    Platform::Vector2 offset;
    Platform::Vector3 objectDeltaRotation;
    bool isAutoSelectItemAfterPurchase = false;
    /// Objects whose every use is priced by a rewarded video; none: no such object.
    std::optional<std::vector<std::string>> objectsForAd;
};

struct RedecorObjectsCollectionConfig : ObjectsCollectionConfig {
    RedecorCategoryType objectCategory{};
    /// Sub-category tag; empty for the whole category.
    std::string objectCategoryTag;
};

/// What a caller passes to open a catalogue panel.
struct ObjectsCatalogShowOptions {
    virtual ~ObjectsCatalogShowOptions() = default;

    std::shared_ptr<RedecorLibraryObject> predefinedFirstItem;
    std::string customizableObjectId;
    std::string selectedObject;
    bool isFreeUnlockedObjects = false;
    bool isFirstPurchaseHintNeeded = false;
    bool isTapClosingAvailable = true;
    bool isAutoSelectItemAfterPurchase = false;
    bool isGiftAvailable = false;
    bool dontUseObjectPrice = false;
    bool useObjectPackPrice = false;
    Platform::Vector3 objectDeltaRotation;
    RedecorObjectsCatalogSource source = RedecorObjectsCatalogSource::Ingame;
    std::function<void()> showCallback;
    std::function<void()> postShowCallback;
    std::function<void()> closeCallback;
    std::optional<std::vector<std::string>> objectsForAd;
};

struct RedecorObjectsCatalogShowOptions : ObjectsCatalogShowOptions {
    RedecorCategoryType objectCategory{};
    std::string objectCategoryTag;
    std::optional<std::vector<LibrarySubcategory>> objectSubcategories;
    std::function<void(RedecorLibraryObject*)> previewObjectCallback;
    std::function<void(RedecorLibraryObject*, RedecorLibraryObject*)> selectObjectCallback;
};

/// The panel's configuration of one opening.
struct ObjectsCatalogConfig {
    ObjectsCatalogConfig() = default;
    /// Copies the like-named options; selection is tracked.
    explicit ObjectsCatalogConfig(const ObjectsCatalogShowOptions& options);
    virtual ~ObjectsCatalogConfig() = default;

    std::shared_ptr<RedecorLibraryObject> predefinedFirstItem;
    std::string customizableObjectID;
    Platform::Vector3 objectDeltaRotation;
    RedecorController* controller = nullptr;
    bool isItemsDraggable = false;
    bool isItemsSelectable = false;
    std::string categoryTag;
    /// None: the panel asks the controller for the category's sub-categories.
    std::optional<std::vector<LibrarySubcategory>> subcategories;
    std::string selectedObject;
    bool isFreeUnlockedObjects = false;
    bool dontUseObjectPrice = false;
    bool useObjectPackPrice = false;
    std::shared_ptr<RedecorLibraryObject> randomObject;
    bool isSelectedStateAvailable = true;
    bool isTapClosingAvailable = true;
    bool isAutoSelectItemAfterPurchase = false;
    RedecorObjectsCatalogSource source = RedecorObjectsCatalogSource::None;
    std::function<void()> showCallback;
    std::function<void()> postShowCallback;
    std::function<void(ObjectsCatalogBase&)> closeCallback;
    std::optional<std::vector<std::string>> objectsForAd;
};

struct RedecorObjectsCatalogConfig : ObjectsCatalogConfig {
    RedecorObjectsCatalogConfig() = default;
    /// Also the category, its tag and its sub-categories.
    explicit RedecorObjectsCatalogConfig(const RedecorObjectsCatalogShowOptions& options);

    RedecorCategoryType category{};
    Platform::Vector2 offset;
    std::function<void(RedecorLibraryObject*)> previewObjectCallback;
    /// The panel passes none as the first object and the chosen one as the second.
    std::function<void(RedecorLibraryObject*, RedecorLibraryObject*)> selectObjectCallback;
};

struct RedecorVariantObjectsCatalogConfig : RedecorObjectsCatalogConfig {
    using RedecorObjectsCatalogConfig::RedecorObjectsCatalogConfig;

    std::optional<RedecorCategoryType> activeCategory;
    std::vector<RedecorCategoryType> categories;
    std::vector<Platform::Vector2> collectionOffsets;
    std::vector<Platform::Vector2> shelfSizes;
    std::optional<Platform::Vector2> cellSize;
};

}  // namespace Game
