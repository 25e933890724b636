#pragma once
// How the decoration model reaches the game layer above it: the game controller installs its
// answers while its game layer exists. Without them there is no running level, no store to show,
// no active event, and shortages show nothing but a log line.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "economy/IStoreScreens.h"
#include "platform/math/Vector2.h"
#include "state/InventoryPackType.h"
#include "state/UnpackingSettings.h"

namespace Platform {
class RectTransform;
}

namespace Game {

/// The game layer as the decoration model asks it. Main thread.
class IDecorGameLayer {
public:
    virtual ~IDecorGameLayer() = default;
    /// A level is running and it is a house level.
    virtual bool IsHouseLevelRunning() const = 0;
    /// The store feature is on and the player far enough for it.
    virtual bool CanStoreBeShown() const = 0;
    /// Opens the store (bucks section) with the source and initiator, above the caller's canvas
    /// when a sorting order and plane distance are given.
    virtual void OpenStore(const std::string& actionSource, ActionInitiator initiator, std::optional<std::int32_t> sortingOrder,
                           std::optional<float> planeDistance) = 0;
    /// The not-enough-cash popup of house levels, with its default input.
    virtual void ShowNotEnoughCashInHousePopup() = 0;
    /// The alerts' hint of a localization key, without a shade.
    virtual void ShowHint(const std::string& localizationKey, float seconds) = 0;
    /// An event of that id is active, in progress and its content available.
    virtual bool IsEventActive(const std::string& eventId) const = 0;
    /// The room-design tools' debug switch (always off in the game).
    virtual bool IsRoomsLibraryDebugEnabled() const = 0;
    /// The running level is the live-ops tutorial level (its furniture packs hand out the
    /// tutorial's own furniture).
    virtual bool IsTutorialLiveOpsLevelRunning() const = 0;

    // The screens and overlays the variant selector opens.

    /// Hides the tutorial shade and every hand hint.
    virtual void HideAllTutorials() = 0;
    /// The tapping hand over a UI element, `offset` above its centre, following it.
    virtual void ShowTapHint(Platform::RectTransform& target, Platform::Vector2 offset) = 0;
    /// The yes/no popup of a pack that does not suit the room; `onClosed(openAnyway)`.
    virtual void ShowInvalidPackPopup(InventoryPackType packType, std::function<void(bool)> onClosed) = 0;
    /// The store of furniture packs for the room; `onClosed` when it closes.
    virtual void OpenFurniturePacksStore(RoomType roomType, std::int32_t ownedItemsCount, const std::string& actionSource,
                                         std::function<void()> onClosed) = 0;
};

class IDecorCatalogueViews;

class DecorLinks {
public:
    /// Not owned; null removes it.
    static void SetGameLayer(IDecorGameLayer* gameLayer);
    static IDecorGameLayer* GameLayer();
    /// The catalogue's views; not owned; null removes them (cells then always use 3D previews).
    static void SetCatalogueViews(IDecorCatalogueViews* views);
    static IDecorCatalogueViews* CatalogueViews();

    // Shorthands answering "none" without a game layer.
    static bool IsHouseLevelRunning();
    static bool CanStoreBeShown();
    static bool IsEventActive(const std::string& eventId);
    static bool IsRoomsLibraryDebugEnabled();
    static bool IsTutorialLiveOpsLevelRunning();
};

}  // namespace Game
