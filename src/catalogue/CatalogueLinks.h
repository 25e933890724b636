#pragma once
// What the catalogue needs of the features above it: the categories' icons and catalogue flags
// (the renovation UI settings of the gameplay layer) and the packs store. The composition root
// installs them; a link not installed is logged and answered safely (no icon, no category, a
// packs store that closes at once).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "economy/IStoreScreens.h"
#include "state/DecorTypes.h"
#include "state/IAPPacksSettings.h"
#include "state/InventorySettings.h"
#include "state/UnpackingSettings.h"

namespace Game {

/// A furniture category's catalogue settings.
struct FurnitureCategoryCatalogSettings {
    bool ShowInCatalog = false;
    /// Sprite name; empty for none.
    std::string CatalogCategoryIcon;
};

/// The packs store's opening.
struct PacksStoreRequest {
    Game::RoomType RoomType = Game::RoomType::Unknown;
    ItemsGroupType ItemsGroup = ItemsGroupType::None;
    IAPItemsPacksSettings PacksSettings;
    std::int32_t OwnedItemsCount = 0;
    std::string ActionSource;
    ActionInitiator Initiator = ActionInitiator::User;
    bool InfoAvailable = false;
};

struct CatalogueLinks {
    /// A decoration category's catalogue icon (sprite name); empty for none.
    std::function<std::string(DecorationCategoryType)> DecorationCategoryIcon;
    /// A furniture category's settings; none when the category has none.
    std::function<std::optional<FurnitureCategoryCatalogSettings>(RedecorCategoryType)> FurnitureCategory;
    /// Opens the packs store; `closed` runs once it has closed.
    std::function<void(const PacksStoreRequest&, std::function<void()> closed)> OpenPacksStore;

    static const CatalogueLinks& Current();
    static void Install(CatalogueLinks links);

    // The calls, with their safe answers when a link is not installed.
    static std::string DecorationIcon(DecorationCategoryType type);
    static std::optional<FurnitureCategoryCatalogSettings> Furniture(RedecorCategoryType type);
    /// Without a packs store: logged, and `closed` runs at once.
    static void PacksStore(const PacksStoreRequest& request, std::function<void()> closed);
};

}  // namespace Game
