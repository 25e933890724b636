/*
 * Reads sounds, haptics and music lists from a JSON asset and plays them. ReadAsset fills the
 * feedback slots and track lists, logging most values that do not fit and carrying on with the
 * rest. Feedback::Play sends the sound to a given source or to the sound manager, and the haptic
 * to the haptic service. The home and level music methods choose tracks by whether the music
 * bundle is downloaded and how many levels are completed. Without a sound manager or haptic
 * service, that part of a call does nothing.
 */
#include "economy/FeedbacksLibrary.h"

#include <algorithm>

#include "assets/BundlesLibrary.h"
#include "economy/ContentAssetReading.h"
#include "framework/Random.h"
#include "framework/records/ContentAssets.h"
#include "framework/records/AudioLibrary.h"
#include "platform/audio/AudioResources.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/Tweens.h"
#include "services/audio/SoundTovikger.h"
#include "app/ServiceSingleton.h"
#include "services/haptics/IHapticService.h"

namespace Game {

namespace {

using Tovik::Audio::PlayingOrder;
using Tovik::Audio::SoundTovikger;

// Returns a reference so that SetMusicBundleCheck can replace the stored function. While it is
// empty, IsMusicDownloaded asks the bundles library instead.
std::function<bool()>& MusicBundleCheck() {
    static std::function<bool()> check;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Economy, [] { check = nullptr; });
    return check;
}

bool IsMusicDownloaded() {
    if (auto& check = MusicBundleCheck()) return check();
    auto* bundles = BundlesLibrary::Instance();
    // Without a bundles library the music counts as not downloaded, and the local theme plays.
    return bundles && bundles->IsBundleDownloaded(BundleID::Music);
}

void DoHaptic(Wendax::HapticFeedbackType type) {
    if (auto* haptics = Vornis::ServiceNullableSingleton<Wendax::IHapticService>::Instance()) haptics->DoFeedback(type);
}

template <class T>
T Number(const Platform::JsonValue& value, const std::string& member, T fallback, const std::string& path) {
    return Wendax::ContentAssets::ReadMember<T>(value, member, fallback, FeedbacksLibrary::ResourceName, path + "." + member);
}

// One feedback; a member that does not fit is logged with its path and the feedback stays silent there.
FeedbacksLibrary::Feedback ReadFeedback(const Platform::JsonValue& value, const std::string& path) {
    FeedbacksLibrary::Feedback feedback;
    if (!value.is_object()) {
        Platform::Console::LogError(std::string(FeedbacksLibrary::ResourceName) + ": " + path + " is not an object; it is left empty.");
        return feedback;
    }
    // An absent, non-string or empty path means no sound and is not logged; only a path without a
    // clip is.
    if (auto sfx = value.find("_sfx"); sfx != value.end() && sfx->is_string() && !sfx->get<std::string>().empty()) {
        feedback._sfx = Platform::AudioResources::LoadClip(sfx->get<std::string>());
        if (!feedback._sfx)
            Platform::Console::LogError(std::string(FeedbacksLibrary::ResourceName) + ": " + path + "._sfx: no audio clip has the path '" +
                                        sfx->get<std::string>() + "'; the feedback is silent.");
    }
    const auto duck = Number<std::int32_t>(value, "_duckType", 0, path);
    // The range is checked before the cast, so the enum holds only 0 to 2: a value of 3 or -1
    // becomes None. The haptic type below is treated the same way with 0 to 10.
    feedback._duckType = duck >= 0 && duck <= 2 ? static_cast<Tovik::Audio::DuckType>(duck) : Tovik::Audio::DuckType::None;
    const auto haptic = Number<std::int32_t>(value, "_hapticFallback", 0, path);
    feedback._hapticFallback = haptic >= 0 && haptic <= 10 ? static_cast<Wendax::HapticFeedbackType>(haptic) : Wendax::HapticFeedbackType::None;
    if (auto impact = value.find("_customImpact"); impact != value.end() && impact->is_object()) {
        const auto where = path + "._customImpact";
        feedback._customImpact = {Number(*impact, "Amplitude", 0.0f, where), Number(*impact, "Frequency", 0.0f, where)};
    }
    feedback._baseDelay = Number(value, "_baseDelay", 0.0f, path);
    return feedback;
}

// The two overloads let the macro in ReadAsset use one call for single slots and lists; the
// field's type selects which one runs.
void ReadSlot(FeedbacksLibrary::Feedback& slot, const Platform::JsonValue& value, const std::string& path) { slot = ReadFeedback(value, path); }

void ReadSlot(FeedbacksLibrary::FeedbackList& slot, const Platform::JsonValue& value, const std::string& path) {
    slot.clear();
    if (!value.is_array()) {
        Platform::Console::LogError(std::string(FeedbacksLibrary::ResourceName) + ": " + path + " is not a list; it is left empty.");
        return;
    }
    // A bad element still takes its place as an empty feedback. Three elements with a bad middle
    // one give a list of three, and picking the middle one plays nothing.
    for (std::size_t i = 0; i < value.size(); ++i) slot.push_back(ReadFeedback(value[i], path + "[" + std::to_string(i) + "]"));
}

// Clears first, so a second read replaces the tracks instead of adding to them. A missing member
// leaves the list empty without a message, and elements that are not strings are skipped.
void ReadTracks(std::vector<std::string>& tracks, const Platform::JsonValue& document, const char* member) {
    tracks.clear();
    auto it = document.find(member);
    if (it == document.end()) return;
    if (!it->is_array()) {
        Platform::Console::LogError(std::string(FeedbacksLibrary::ResourceName) + ": " + member + " is not a list; it is left empty.");
        return;
    }
    for (const auto& track : *it)
        if (track.is_string()) tracks.push_back(track.get<std::string>());
}

}  // namespace

// A live source plays the clip itself, and the duck type is then not used. With no source, or one
// about to be destroyed, the sound manager plays the clip and applies the duck type.
void FeedbacksLibrary::Feedback::Play(Platform::AudioSource* source, bool playHaptics) {
    if (_sfx) {
        if (source && !source->IsDestroyPending())
            source->PlayOneShot(_sfx);
        else if (auto* sound = SoundTovikger::Instance())
            sound->PlaySfx(_sfx, _duckType);
    }
    if (!playHaptics || _hapticFallback == Wendax::HapticFeedbackType::None) return;
    // The delay holds back the haptic only: with _baseDelay 0.2 the sound starts now and the
    // haptic follows 0.2 later. The callback copies the type, so it does not need this feedback to
    // exist by then.
    if (_baseDelay > 0.0f)
        Platform::Tweening::Tweens::DelayedCall(_baseDelay, [type = _hapticFallback] { DoHaptic(type); });
    else
        DoHaptic(_hapticFallback);
}

void FeedbacksLibrary::Feedback::PlayIfNotPlaying() {
    // Without a clip of positive length nothing happens, not even the haptic, because the length
    // decides when the flag is cleared.
    if (*_isPlaying || !_sfx || _sfx->Length() <= 0.0f) return;
    Play(nullptr, true);
    *_isPlaying = true;
    // With a clip of length 1.5, a call 1.0 after the start is ignored and one 2.0 after it plays
    // again. The callback copies the pointer to the flag rather than this, so it does not reach
    // back into the feedback.
    Platform::Tweening::Tweens::DelayedCall(_sfx->Length(), [playing = _isPlaying] { *playing = false; });
}

// With three entries Range(0, 3) has to yield 0, 1 or 2, so the upper bound is taken as excluded.
// The result points into the list and is valid only until the list changes.
FeedbacksLibrary::Feedback* FeedbacksLibrary::Pick(FeedbackList& list) {
    if (list.empty()) return nullptr;
    return &list[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(list.size())))];
}

FeedbacksLibrary* FeedbacksLibrary::Instance() { return ContentAssetReading::LoadLibrary<FeedbacksLibrary>(ResourceName); }

void FeedbacksLibrary::ReadAsset(const Platform::JsonValue& document) {
    // Returns before a field is touched, so content that is not an object leaves the library as it
    // was.
    if (!document.is_object()) {
        Platform::Console::LogError(std::string(ResourceName) + ": the content is not an object; it is not read.");
        return;
    }
    ReadTracks(_homeMusicList, document, "_homeMusicList");
    ReadTracks(_musicList, document, "_musicList");
    if (auto theme = document.find("_localMusicTheme"); theme != document.end() && theme->is_string()) _localMusicTheme = theme->get<std::string>();
// The field's own name is also the JSON member name, so renaming a field changes what is looked up
// in the asset. A slot absent from the asset keeps its current value.
#define GAME_FEEDBACK_READ(Property, field, isList) \
    if (auto it = document.find(#field); it != document.end()) ReadSlot(field, *it, #field);
    GAME_FEEDBACK_SLOTS(GAME_FEEDBACK_READ)
#undef GAME_FEEDBACK_READ
}

void FeedbacksLibrary::SetMusicBundleCheck(std::function<bool()> check) { MusicBundleCheck() = std::move(check); }

void FeedbacksLibrary::PlayMusic(PlayingOrder order, const std::vector<std::string>& tracks, float transition) {
    auto* sound = SoundTovikger::Instance();
    if (!sound) return;
    sound->PlayMusic(SoundTovikger::Owner(sound), order, false, tracks);
    sound->SetTransitionTime(transition);
    // Sets the volume on each start, so a level left by earlier playback does not carry over.
    sound->SetBgmVolume(MusicVolume);
}

void FeedbacksLibrary::PlayLocalTheme() {
    auto* sound = SoundTovikger::Instance();
    if (!sound) return;
    sound->PlayMusic(SoundTovikger::Owner(sound), PlayingOrder::Default, false, _localMusicTheme, {});
    sound->SetTransitionTime(MusicTransitionTime);
    sound->SetBgmVolume(MusicVolume);
}

void FeedbacksLibrary::PlayHomeMusicList(std::int32_t completedLevelsCount) {
    if (!IsMusicDownloaded()) return PlayLocalTheme();
    // Counts 0 and 1 play the home list in its written order; from 2 on it is shuffled.
    PlayMusic(completedLevelsCount < 2 ? PlayingOrder::Default : PlayingOrder::Shuffle, _homeMusicList, MusicTransitionTime);
}

// For tracks A, B, C: count 0 plays A, B, C; count 1 plays B, C, A, so the second level does not
// open with the same track; from 2 on the order is shuffled. Only a copy is rotated, which keeps
// _musicList in its written order for later calls.
void FeedbacksLibrary::PlayLevelBgMusic(std::int32_t completedLevelsCount) {
    if (!IsMusicDownloaded()) return PlayLocalTheme();
    if (completedLevelsCount == 1) {
        // From the second track on, in order, the first coming last; a list of one has no second.
        std::vector<std::string> rotated = _musicList;
        if (rotated.size() >= 2) std::rotate(rotated.begin(), rotated.begin() + 1, rotated.end());
        return PlayMusic(PlayingOrder::Default, rotated, MusicTransitionTime);
    }
    PlayMusic(completedLevelsCount == 0 ? PlayingOrder::Default : PlayingOrder::Shuffle, _musicList, MusicTransitionTime);
}

void FeedbacksLibrary::PlayBgMusicPlaylist(const std::vector<std::string>& tracks, PlayingOrder order, float transition) {
    PlayMusic(order, tracks, transition);
}

void FeedbacksLibrary::FadeOutBgMusic(float duration) {
    auto* sound = SoundTovikger::Instance();
    if (!sound) return;
    // The tween can outlast the manager, so the callbacks hold a checked reference instead of the
    // raw pointer and do nothing once the manager is gone.
    Platform::ObjectRef<SoundTovikger> manager(sound);
    Platform::Tweening::Tweens::To<float>(
        [manager] { return manager ? manager->BgmVolume() : 0.0f; },
        [manager](float volume) {
            if (manager) manager->SetBgmVolume(volume);
        },
        0.0f, duration)
        .OnComplete([manager] {
            if (!manager) return;
            // Stops before restoring the volume; the other way round, the faded music would be
            // heard at full level for a moment. The restored volume is there for whatever plays
            // next.
            manager->StopMusic();
            manager->SetBgmVolume(MusicVolume);
        });
}

void FeedbacksLibrary::SimulateButtonClick() {
    if (auto* sound = SoundTovikger::Instance())
        if (const auto& click = Wendax::AudioLibrary::Instance().DefaultButtonClick()) sound->PlaySfx(click, Tovik::Audio::DuckType::None);
    // Outside the sound check, so the click is still felt when there is no sound manager or no
    // click clip.
    DoHaptic(Wendax::HapticFeedbackType::LightImpact);
}

void FeedbacksLibrary::PlayHaptic_LightImpact() { DoHaptic(Wendax::HapticFeedbackType::LightImpact); }

}  // namespace Game
