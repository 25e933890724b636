#pragma once
// The unpacking box as a renovation object, beside its Box: when its phase opens it shows the box
// (on the floor or on an earlier box, dropping in after the earlier ones), turns the camera to
// its first item, judges every placed item, shows the good and sad emojis once every box is
// empty, completes when the box is unpacked, hints, finishes itself for the console and stages
// the end-of-level replay of the unpacked room.
#include <cstdint>
#include <functional>
#include <utility>
#include <memory>
#include <vector>

#include "gameplay/renovation/stage/AbstractRenovationObject.h"
#include "platform/core/Event.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

class Box;
class Door;
class Furniture;
class IShelf;
class Stuff;

/// Scene component beside a Box; main thread.
class UnpackingBox : public AbstractRenovationObject {
public:
    using Ref = Platform::ObjectRef<Platform::Component>;
    /// What a piece of furniture holds for the replay: its doors, the items on its open shelves
    /// and those of each drawer (handles to the Furniture, Door and Stuff components).
    struct FurnitureReplayData {
        Platform::ObjectRef<Platform::Component> Furniture;
        std::vector<Platform::ObjectRef<Platform::Component>> Doors;
        std::vector<Platform::ObjectRef<Platform::Component>> ShelfsStuff;
        std::vector<std::pair<Platform::ObjectRef<Platform::Component>, std::vector<Platform::ObjectRef<Platform::Component>>>> DrawerStuff;
    };
    /// The earlier boxes as the next box's place sees them.
    struct BoxStatistics {
        std::int32_t Floor = 0;
        std::int32_t Stacked = 0;
        Box* Candidate = nullptr;
    };

    UnpackingBox() = default;
    UnpackingBox(const UnpackingBox& other);

    /// The box's number in the level, from 0.
    std::int32_t BoxIndex = 0;
    /// An item of this box was placed somewhere.
    Platform::RecordEvent<Stuff&> StuffSnapped;
    /// An item shown by this box was placed for the first time.
    Platform::RecordEvent<Stuff&> StuffUnpacked;

    Box* GetBox() const;
    /// For a box authored in the scene: the Box takes its items, and the box counts as authored.
    void InitPredefinedBox();
    bool IsPredefinedBox() const { return _predefinedBox; }
    /// The box's items at level start (those still inside and those already out).
    std::vector<Stuff*> InitialStuff() const;
    std::int32_t InitialStuffCount() const { return static_cast<std::int32_t>(InitialStuff().size()); }
    /// Items still inside (0 without a Box).
    std::int32_t StuffInsideCount() const;
    bool IsActivated() const { return _activated; }

    // The renovation contract.
    void OnRunRenovationStage() override;
    void Activate() override;
    bool NeedsUserConfirmation() const override { return true; }
    /// No initial item, or the box opened and empty.
    bool IsCompleted() const override;
    void AutoComplete(Platform::KeyCode key) override;
    void MemorizeForReplay() override {}
    void PrepareForReplay() override;
    std::function<bool()> Replay() override;
    bool CanShowHint() const override;
    void ShowHint(bool autohint) override;

    // The box's and items' events.
    void OnBox_Unpacked(Box& box);
    void OnStuffSnapped(Stuff& stuff, bool playFeedbacks);

    /// The earlier, unfinished boxes of the stage: how many stand on the floor and on a box, and
    /// one with nothing on top (an unopened one first) to stand on.
    BoxStatistics CollectBoxStatistics() const;
    /// Whether the box would rather stand on an earlier box than on the floor.
    static bool PreferStacking(std::int32_t floorCount, std::int32_t stackedCount, const std::function<bool()>& coinFlip);
    void FindPlaceForTheBoxAndShowIt();
    /// No box of the stage is still busy (a never opened premium box never is).
    bool IsAllBoxesFullyUnpacked() const;
    /// Shows each placed item as valid or invalid with its emoji; true when all are valid.
    bool ShowInvalidStuffAndEmojies(Stuff* snappedStuff);
    /// After shuffling, an earlier box with nothing on top that is not completed; null otherwise.
    UnpackingBox* GetAlreadyPlacedBox() const;

    /// The replay's shared tables (every unpacking box fills them; box 0's routine shows them).
    using VisibleStuffTable = std::vector<std::pair<IShelf*, std::vector<Platform::ObjectRef<Platform::Component>>>>;
    static const VisibleStuffTable& VisibleStuffForReplay() { return _visibleStuffTable; }
    static const std::vector<FurnitureReplayData>& InsideFurnitureStuffForReplay() { return _insideFurnitureStuffTable; }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<UnpackingBox>(*this); }
    void OnDestroy() override;

private:
    std::vector<UnpackingBox*> StageBoxes() const;
    void GenerateAllStuffIfNeeded();
    void HighlightInvalidStuffIfNeeded();
    void BoxOnStuffShown(Box& box, Stuff& stuff);
    void ShowEmojiForStuff(Stuff& stuff, bool good, float delay);
    void ShowHintForStuff(Stuff& stuff);
    void RequestInterstitial(const char* placement) const;
    FurnitureReplayData& ReplayDataFor(Game::Furniture& furniture);
    /// The reveal routine over the shared tables, which it empties.
    static std::shared_ptr<void> BuildReplayRoutine();

    mutable Platform::ObjectRef<Platform::Component> _box;
    std::vector<Platform::ObjectRef<Platform::Component>> _stuff;
    bool _predefinedBox = false;
    bool _activated = false;
    std::int32_t _stuffShown = 0;
    /// StuffSnapped raised from the items' snaps so far.
    std::int32_t _snapReports = 0;
    mutable std::vector<Platform::ObjectRef<Platform::Component>> _possibleHints;
    std::vector<Platform::Subscription> _subscriptions;

    static VisibleStuffTable _visibleStuffTable;
    static std::vector<FurnitureReplayData> _insideFurnitureStuffTable;
};

}  // namespace Game
