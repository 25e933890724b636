#pragma once
// The stage of a sorting level: the items wait in a line along the bottom of the screen and go
// onto the room's furnished shelves; once the line is empty Complete judges every item, shows a
// sad emoji over each badly placed one and completes the level with stars from the share of
// well-placed items.
#include <cstdint>
#include <string>
#include <vector>

#include "gameplay/unpacking/AbstractSnapStuffStage.h"
#include "gameplay/unpacking/items/StuffLine.h"
#include "gameplay/unpacking/shelves/PhysicsContainerShelf.h"
#include "gameplay/unpacking/shelves/TrashShelf.h"
#include "platform/core/Event.h"
#include "platform/scene/ObjectRef.h"

namespace Platform {
template <class T>
class Members;
}

namespace Game {

class GameSettings;
class Stuff;

/// Scene component on the sorting level's stage object; main thread. Life: awoken (trash shelf,
/// doors) → items collected before the save loads → containers after it → run (camera, gestures,
/// fixed items, subscriptions, progress) → snaps → Complete → clean-up.
class SortingStage : public AbstractSnapStuffStage {
public:
    static constexpr const char* Name = "sorting";
    static constexpr const char* TrashShelfName = "special_trash_shelf";
    static constexpr const char* SnapInterstitialPlacement = "ad_interstitial_stuff_snap_sorting";
    /// Gap between the sad emojis of badly placed items at completion, and the wait after them.
    static constexpr float CompleteEmojiStep = 0.05f;
    static constexpr float CompleteEmojiWait = 0.5f;
    /// Gap between the items one validation newly reveals as invalid.
    static constexpr float RevealStep = 0.2f;
    static constexpr float RunGravityY = -9.81f;

    SortingStage() = default;
    SortingStage(const SortingStage& other);
    SortingStage& operator=(const SortingStage&) = delete;
    ~SortingStage() override;

    /// An item of the level made from the item library when the stage awakes: its guid, object
    /// name, parent and local pose (Euler degrees).
    struct PlacedItem {
        std::string Guid;
        std::string Name;
        Platform::ObjectRef<Platform::GameObject> Parent;
        Platform::Vector3 Position;
        Platform::Vector3 Rotation;

        static void Describe(Platform::Members<PlacedItem>& m);
    };

    // Scene settings.
    /// The level's items by library entry; one naming no known entry is logged and left out.
    std::vector<PlacedItem> _items;
    /// The holder of the items placed in advance.
    Platform::ObjectRef<Platform::GameObject> _static;
    Platform::ObjectRef<StuffLine> _stuffLine;

    /// Set while the developer auto-placement runs: snaps are not judged then.
    bool DebugPlacementInProgress = false;

    // --- the stage contract ---
    std::string StageName() const override { return Name; }
    StageKind Kind() const override { return StageKind::Sorting; }
    float QualityPercent() const override { return _qualityPercent; }
    bool CanShowHint() const override { return false; }
    bool CanSkipStage() const override { return false; }
    void ShowHint() override {}
    Platform::Vector3 ScreenShotCameraOffset() const override { return {0.0f, 1.0f, 0.0f}; }
    /// Items × the redecoration settings' XP per sorted item (1 without settings).
    std::int32_t CalculateStageXP() const override;
    float CalculateStageProgress() const override { return _progress; }
    /// From the Complete press until the level is asked to complete (the sad emojis' wait).
    bool CompletionPending() const override { return _completionPending; }
    /// Each line item is put away: groups of one mesh together (a stack, a container's group, a
    /// grid shelf), the rest onto a valid place of its targets, else a random shelf's hint place.
    void ForDebugConsole_TryToAutoComplete(const std::string& key, bool almostComplete) override;

    // --- what the stage computes (pure) ---
    /// The camera's size and height factors for a screen's width-to-height ratio: the wide pair
    /// from the wide ratio up, the default pair from the default ratio up, else (1, 1).
    struct CameraScale {
        float size = 1.0f;
        float height = 1.0f;
    };
    static CameraScale CameraScaleForRatio(float ratio, const GameSettings* settings);
    /// The well-placed share × 100, rounded half to even; 0 without items.
    static float QualityFor(std::int32_t wellPlaced, std::int32_t total);
    /// Seconds from the Complete press to the level's completion with `badlyPlaced` items.
    static float CompletionDelay(std::int32_t badlyPlaced);

    // --- the play ---
    /// The share of the line's active items that left the line onto a valid place (0 for an empty
    /// line); shown by the level, without animation the first time.
    float UpdateStageProgress(bool firstTime);
    /// Judges every active item (see the source); reveals of newly invalid items follow one another
    /// at RevealStep. Whether all of them are valid.
    bool ValidateVisibleStuff(Stuff* snappedItem);
    void ValidateLevelAndShowCompleteButton(Stuff* snappedItem);
    /// The Complete button's callback.
    void CompleteStage();
    /// Badly placed: not valid by the analytics rule, or still on the line. Sets the quality.
    std::vector<Stuff*> CalculateQuality();
    std::int32_t GetStarsCount() const { return QualityStars(); }
    void OnStuffSnapped(Stuff* item, bool playFeedbacks);

    const std::vector<Stuff*>& AllStuff() const { return _allStuff; }
    const std::vector<Stuff*>& LineStuff() const { return _lineStuff; }
    Game::TrashShelf* Trash() const { return _trash.Get(); }
    /// Raised with each item when its emoji is shown (good or sad).
    Platform::Event<Stuff&, bool> EmojiShown;

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<SortingStage>(*this); }
    void OnAwakeStage() override;
    void OnInitStageBeforeLoadFromSave() override;
    void OnWasLoadedFromSave(bool isCurrentStage) override;
    void OnRunStage() override;
    void OnCleanUpAfterComplete() override;

private:
    void CreatePlacedItems();
    void AdaptCameraToScreen();
    void ShowCompleteButton();
    void HideCompleteButtons();
    void ThrowAwayEmptyPhysicsContainers();
    void ShowEmojiIfNeeded(Stuff& item);
    void ShowEmojiForStuff(Stuff& item, bool good, float delay);
    bool OnLineShelf(const Stuff& item) const;
    void Unsubscribe();
    // Auto-placement.
    void SnapGroup(const std::vector<Stuff*>& group, const std::vector<class AbstractTargetPlace*>& shelves);
    static void SnapStuffToResult(Stuff& item, const SnapResult& result);

    std::vector<Stuff*> _allStuff;
    std::vector<Stuff*> _lineStuff;
    std::vector<Platform::ObjectRef<PhysicsContainerShelf>> _physicsContainersStuff;
    Platform::ObjectRef<Game::TrashShelf> _trash;
    bool _userInputEnableInvalidStuffMode = false;
    float _qualityPercent = -1.0f;
    float _progress = 0.0f;
    bool _completionPending = false;
    std::vector<Platform::Subscription> _subscriptions;
};

}  // namespace Game
