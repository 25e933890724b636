#pragma once
// What the player hears and feels at the game's moments, and the map's and levels' music: the
// resource "FeedbacksLibrary". Gameplay asks for a named Feedback and plays it.
//
// Sections: Feedback, the slots (one list), the library.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ScriptableSingleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Type.h"
#include "platform/data/JsonValue.h"
#include "services/audio/DuckType.h"
#include "services/audio/PlayingOrder.h"
#include "services/haptics/HapticFeedbackOptions.h"
#include "services/haptics/HapticFeedbackType.h"

namespace Platform {
class AudioSource;
}

namespace Game {

class FeedbacksLibrary : public Wendax::ScriptableSingleton<FeedbacksLibrary> {
public:
    static constexpr const char* ResourceName = "FeedbacksLibrary";
    static constexpr float MusicVolume = 0.8f;
    static constexpr float MusicTransitionTime = 1.5f;

    /// A sound with its ducking and a haptic pulse after a delay. Elements "_sfx" (clip path),
    /// "_duckType", "_customImpact" ("Amplitude", "Frequency"), "_hapticFallback", "_baseDelay".
    class Feedback {
    public:
        /// The clip once on `source` when given and alive, else as an effect of the sound manager;
        /// then, with `playHaptics`, the haptic pulse now or after the base delay (scaled time;
        /// each play schedules its own pulse). The custom emphasis is not played on this platform.
        void Play(Platform::AudioSource* source, bool playHaptics);
        /// Plays unless a previous play of it is still sounding; silent or zero-length: nothing.
        void PlayIfNotPlaying();

        std::shared_ptr<Platform::AudioClip> _sfx;
        Tovik::Audio::DuckType _duckType = Tovik::Audio::DuckType::None;
        Wendax::HapticEmphasisOptions _customImpact;
        Wendax::HapticFeedbackType _hapticFallback = Wendax::HapticFeedbackType::None;
        float _baseDelay = 0.0f;

    private:
        // Shared with the delayed call that clears it, so a library reloaded meanwhile is safe.
        std::shared_ptr<bool> _isPlaying = std::make_shared<bool>(false);
    };
    using FeedbackList = std::vector<Feedback>;

// Slot name, then whether it is a list (one member picked at random at each read).
#define GAME_FEEDBACK_SLOTS(X)                                                                                       \
    X(FlyingCurrency, _flyingCurrency, 0) X(FlyingCurrencyParticle, _flyingCurrencyParticle, 0)                       \
    X(GiftProgressComplete, _giftProgressComplete, 0) X(ResultScreenOpen, _resultScreenOpen, 0) X(UseHint, _useHint, 0) \
    X(BoxClick, _boxClick, 0) X(RewardCurrency, _rewardCurrency, 0) X(RewardBoxAppearance, _rewardBoxAppearance, 0)     \
    X(LevelUpReward, _levelUpReward, 0) X(PurchaseHouse, _purchaseHouse, 0) X(BoxOpen, _boxOpen, 0)                    \
    X(BoxClose, _boxClose, 0) X(BoxHide, _boxHide, 0) X(BoxKnife, _boxKnife, 0) X(BoxSkotch, _boxSkotch, 0)             \
    X(BoxPackStuff, _boxPackStuff, 0) X(ShowFurnitureBox, _showFurnitureBox, 0) X(RemoveFurniture, _removeFurniture, 0) \
    X(StuffSnaps, _stuffSnaps, 1) X(RemoveBoxPlank, _removeBoxPlank, 0) X(ReelClick, _reelClick, 0)                     \
    X(SuccessPurchase, _successPurchase, 0) X(GetStar, _getStar, 0) X(CompleteStageTarget, _completeStageTarget, 0)     \
    X(ShowStageTarget, _showStageTarget, 0) X(RemoveFurnitureReward, _removeFurnitureReward, 0)                        \
    X(RemoveStuffReward, _removeStuffReward, 1) X(ObjectSelection, _objectSelection, 1) X(UserLevelUp, _userLevelUp, 0) \
    X(PhoneBell, _phoneBell, 0) X(PhoneVibro, _phoneVibro, 0) X(PhoneMessage, _phoneMessage, 0)                         \
    X(CleanDirt, _cleanDirt, 0) X(Wallpapers, _wallpapers, 1) X(TaskDone, _taskDone, 0) X(PaintBrush, _paintBrush, 0)   \
    X(SellFurniture, _sellFurniture, 0) X(FloorTiles, _floorTiles, 1) X(OpenDoors, _openDoors, 1) X(Replay, _replay, 0) \
    X(HomeRoomDone, _homeRoomDone, 0)

    // A plain slot's property gives its feedback; a list slot's gives a random member, or null
    // for an empty list (callers skip a null feedback).
#define GAME_FEEDBACK_MEMBER(Property, field, isList)                                            \
    std::conditional_t<isList, FeedbackList, Feedback> field;                                   \
    Feedback* Property() { return Pick(field); }
    GAME_FEEDBACK_SLOTS(GAME_FEEDBACK_MEMBER)
#undef GAME_FEEDBACK_MEMBER

    std::vector<std::string> _homeMusicList;
    std::vector<std::string> _musicList;
    std::string _localMusicTheme;

    static FeedbacksLibrary* Instance();
    /// Member by member: one that does not fit (a clip path no clip has included) is logged with
    /// its path and left empty (a silent feedback).
    void ReadAsset(const Platform::JsonValue& document);

    /// The map's music: the home list in order below 2 completed levels, else shuffled; the
    /// built-in theme while the music bundle is not on the device.
    void PlayHomeMusicList(std::int32_t completedLevelsCount);
    /// A level's music: the level list from its first track (0 completed), from its second (1; a
    /// list of one track plays that track), else shuffled; the built-in theme without the bundle.
    void PlayLevelBgMusic(std::int32_t completedLevelsCount);
    /// A level's own playlist, with its own transition time.
    void PlayBgMusicPlaylist(const std::vector<std::string>& tracks, Tovik::Audio::PlayingOrder order, float transition);
    /// Fades the music volume to 0 over `duration`, then stops the music and restores the volume.
    void FadeOutBgMusic(float duration);
    /// The framework's default button click with a light haptic tap.
    void SimulateButtonClick();
    void PlayHaptic_LightImpact();

    /// Whether the music bundle is on the device; the bundle registry answers unless replaced.
    static void SetMusicBundleCheck(std::function<bool()> check);

private:
    static Feedback* Pick(Feedback& feedback) { return &feedback; }
    static Feedback* Pick(FeedbackList& list);
    void PlayMusic(Tovik::Audio::PlayingOrder order, const std::vector<std::string>& tracks, float transition);
    void PlayLocalTheme();
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::FeedbacksLibrary, "Game.FeedbacksLibrary")
