#pragma once
// The game layer's answers to the decoration model. The store is shown through the economy's store
// link once it may be (until then a shortage shows the alerts' hint); the game events answer
// whether an event is active through the query the composition root installs. The room-design debug
// switch is always off, and no level is the live-ops tutorial level; no invalid-pack popup or packs store exists either.
#include <functional>

#include "decor/DecorLinks.h"
#include "game/ILevelScene.h"

namespace Game {

/// Main thread.
class DecorGameLayer final : public IDecorGameLayer {
public:
    /// Opens the popup that a pack does not suit the room; installed by the composition root.
    using InvalidPackPopupOpener = std::function<void(InventoryPackType, std::function<void(bool openAnyway)>)>;
    static void SetInvalidPackPopupOpener(InvalidPackPopupOpener opener);
    /// Opens the popup that a house level's purchase lacks bucks; installed by the composition root.
    static void SetNotEnoughCashInHousePopupOpener(std::function<void()> opener);
    static bool HasNotEnoughCashInHousePopupOpener();
    /// Whether a game event is active; installed by the composition root.
    static void SetEventActiveQuery(std::function<bool(const std::string&)> query);

    /// The running level is a house level.
    bool IsHouseLevelRunning() const override {
        const auto* level = ILevelScene::Current();
        return level && level->IsHouseLevel();
    }
    /// Through the economy's store link; false without one.
    bool CanStoreBeShown() const override;
    /// Through the economy's store link: its bucks section, above the caller's canvas when given.
    void OpenStore(const std::string& actionSource, ActionInitiator initiator, std::optional<std::int32_t> sortingOrder,
                   std::optional<float> planeDistance) override;
    /// Through the installed opener; without one, logged.
    void ShowNotEnoughCashInHousePopup() override;
    /// The alerts' hint of the key, without a shade (a warning without alerts).
    void ShowHint(const std::string& localizationKey, float seconds) override;
    /// Through the installed query; false without one.
    bool IsEventActive(const std::string& eventId) const override;
    bool IsRoomsLibraryDebugEnabled() const override { return false; }
    /// The running level is the contests' tutorial room (its living-room packs draw the tutorial's pieces).
    bool IsTutorialLiveOpsLevelRunning() const override {
        const auto* level = ILevelScene::Current();
        return level && level->IsTutorialLiveOpsLevel();
    }
    /// Through the tutorial link's overlay.
    void HideAllTutorials() override;
    void ShowTapHint(Platform::RectTransform& target, Platform::Vector2 offset) override;
    /// No popup yet: the pack is not opened (logged).
    void ShowInvalidPackPopup(InventoryPackType packType, std::function<void(bool)> onClosed) override;
    /// The installed packs store opener's furniture packs store; none installed: closes at once (logged).
    void OpenFurniturePacksStore(RoomType roomType, std::int32_t ownedItemsCount, const std::string& actionSource,
                                 std::function<void()> onClosed) override;
};

}  // namespace Game
