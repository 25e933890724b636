/*
 * Turns a caller's show options into the configuration of one panel opening, the base constructor
 * taking the shared part and the derived one the category part.
 */
#include "catalogue/ObjectsCatalogConfigs.h"

namespace Game {

// Fields without a matching option, such as the controller and isItemsDraggable, keep their header
// defaults.
ObjectsCatalogConfig::ObjectsCatalogConfig(const ObjectsCatalogShowOptions& options)
    : predefinedFirstItem(options.predefinedFirstItem),
      customizableObjectID(options.customizableObjectId),
      objectDeltaRotation(options.objectDeltaRotation),
      selectedObject(options.selectedObject),
      isFreeUnlockedObjects(options.isFreeUnlockedObjects),
      dontUseObjectPrice(options.dontUseObjectPrice),
      useObjectPackPrice(options.useObjectPackPrice),
      isSelectedStateAvailable(true),
      isTapClosingAvailable(options.isTapClosingAvailable),
      isAutoSelectItemAfterPurchase(options.isAutoSelectItemAfterPurchase),
      source(options.source),
      showCallback(options.showCallback),
      postShowCallback(options.postShowCallback),
      objectsForAd(options.objectsForAd) {}

RedecorObjectsCatalogConfig::RedecorObjectsCatalogConfig(const RedecorObjectsCatalogShowOptions& options)
    : ObjectsCatalogConfig(options),
      category(options.objectCategory),
      previewObjectCallback(options.previewObjectCallback),
      selectObjectCallback(options.selectObjectCallback) {
    // These two are base class members, so they are assigned here; a derived initializer list
    // cannot name them.
    categoryTag = options.objectCategoryTag;
    subcategories = options.objectSubcategories;
}

}  // namespace Game
