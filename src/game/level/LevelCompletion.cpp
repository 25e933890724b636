// The level's completion routine, its exit and restart, its photos and its happy emoji.
#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "economy/ViewTweens.h"
#include "game/GameHudManager.h"
#include "game/camera/RoomCamera.h"
#include "game/level/EmojiManager.h"
#include "game/level/Level.h"
#include "platform/core/Console.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/LevelData.h"

namespace Game {

namespace {

using Wendax::Analytics::AnalyticsHelper;

// Missing settings blocks are content faults: the code defaults stand in.
std::int32_t XpForLevelStar() {
    constexpr std::int32_t codeDefault = 25;
    const auto* settings = GameSettings::NullableInstance();
    if (!settings) return codeDefault;
    // Reading the block can throw; catching it here lets a completion go on with the default
    // instead of breaking off halfway.
    try {
        return settings->RedecorSettings().XpForLevelStar();
    } catch (const std::exception& error) {
        Platform::Console::LogWarning(std::string("XP per level star: ") + error.what());
        return codeDefault;
    }
}

}  // namespace

std::int32_t Level::StarsFor(const AbstractStage* stage, float progress) {
    // A sorting stage rates itself, so its progress is ignored, even when it is not finite.
    if (stage && stage->Kind() == StageKind::Sorting) return stage->QualityStars();
    // NaN would pass through the clamp unchanged, and converting it to an integer is undefined, so
    // it earns no stars.
    if (!std::isfinite(progress)) return 0;
    // Each full third earns a star: 0.5 gives floor(1.5) = 1, 0.99 gives floor(2.97) = 2, and only
    // 1.0 gives 3.
    return static_cast<std::int32_t>(std::floor(std::clamp(progress, 0.0f, 1.0f) * 3.0f));
}

std::int32_t Level::ExperienceFor(std::int32_t stageXp, std::int32_t stars) {
    // The sum is made in 64 bits and clamped before it is narrowed, so large values stop at the
    // limits and do not wrap. With 100 stage XP, 3 stars and 25 XP per star the result is 175.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{stageXp} + std::int64_t{stars} * XpForLevelStar(),
                                                               INT32_MIN, INT32_MAX));
}

LevelCurrencyReward Level::CalculateLevelReward() const {
    const auto* settings = GameSettings::NullableInstance();
    if (!settings) return {};
    try {
        return settings->LevelRewardsSettings().GetLevelCurrencyReward(LevelSceneName());
    } catch (const std::exception& error) {
        Platform::Console::LogWarning(std::string("Level reward: ") + error.what());
        return {};
    }
}

// Earnings are recorded under the name of the stage's game object. The result is a copy, so a
// caller may change the balances or erase the record while walking it.
std::map<Currency, std::int32_t> Level::EarnedCurrencyInStage() const {
    std::map<Currency, std::int32_t> earned;
    if (!_saveData || !_currentStage) return earned;
    const auto& rooms = _saveData->PlayData.GameplayRoomEarnedCurrency;
    const auto room = rooms.find(_currentStage->GetGameObject().Name());
    if (room == rooms.end()) return earned;
    for (const auto& [currency, amount] : room->second) earned[currency] = amount;
    return earned;
}

// --- completion ---

void Level::CompleteStage(AbstractStage& stage) {
    // The clean-up comes first because the completion takes the room photo, which should show the
    // stage as it is left.
    stage.CleanUpAfterComplete();
    StartCompletion(true, false, true);
}

void Level::CompleteLevelWithoutUI() {
    // Neither this way of completing nor the next cleans up the stage or has the photo saved; the
    // two differ only in the auction flag.
    AnalyticsHelper::TrackCurrentLevelStageCompleted(LevelSceneName());
    StartCompletion(false, false, false);
}

void Level::CompleteLevelAndShowHouseOnSale() {
    AnalyticsHelper::TrackCurrentLevelStageCompleted(LevelSceneName());
    StartCompletion(false, true, false);
}

void Level::StartCompletion(bool showResult, bool showPutUpOnAuction, bool saveAfterPhoto) {
    // A stage reporting twice must not hand the game controller a second result.
    if (_completing) {
        Platform::Console::LogWarning("Level " + LevelSceneName() + " is already completing");
        return;
    }
    // Set before the routine is queued, so a second report arriving between now and the photo is
    // already refused.
    _completing = true;
    const auto& copyToOffice = Handlers().CopyLevelSaveDataToUserOffice;
    if (_copySaveToUserOffice && copyToOffice && _currentStage && _currentStage->Kind() == StageKind::Renovation)
        copyToOffice(*this);
    DisableUserInput();
    // The photo shows the frame as drawn, so it is taken once the frame's updates are done.
    auto routine = [this, showResult, showPutUpOnAuction, saveAfterPhoto] {
        CompleteLevelRoutine(showResult, showPutUpOnAuction, saveAfterPhoto);
        return false;
    };
    // An inactive level does not queue the routine but runs it inside this call, so the result has
    // been handed on by the time StartCompletion returns.
    if (IsActiveAndEnabled())
        StartRoutine(routine);
    else
        routine();
}

void Level::CompleteLevelRoutine(bool showResult, bool showPutUpOnAuction, bool saveAfterPhoto) {
    auto* camera = GetRoomCamera();
    const auto offset = _currentStage ? _currentStage->ScreenShotCameraOffset() : Platform::Vector3{};
    // Without a camera both photos stay null and the completion goes on without pictures.
    std::shared_ptr<Platform::Texture2D> after = camera ? camera->GetRoomPhoto(offset) : nullptr;
    std::shared_ptr<Platform::Texture2D> before = camera ? camera->RoomPhotoBefore() : nullptr;
    const auto& handlers = Handlers();
    if (saveAfterPhoto && after && handlers.SaveScreenshot) handlers.SaveScreenshot(Screenshot_LevelAfterRedecor(), after);
    if (IsTutorialLiveOpsLevel() && handlers.MarkContestTutorialDone) handlers.MarkContestTutorialDone();

    auto beforeSprite = Platform::Sprite::FromWholeTexture(before);
    auto afterSprite = Platform::Sprite::FromWholeTexture(after);
    // Contests leave here, before stars, XP and currency are worked out: their result is the room
    // design and the two photos.
    if (IsLiveOpsLevel()) {
        CompleteLiveOps(std::move(beforeSprite), std::move(afterSprite));
        return;
    }
    LevelCompletion completion;
    auto* ui = LevelUI();
    // Without a stars bar the stage's own progress stands in.
    const auto barProgress = ui ? ui->StarsProgress() : std::nullopt;
    completion.Progress = barProgress ? *barProgress : (_currentStage ? _currentStage->CalculateStageProgress() : 0.0f);
    // The order is fixed: the progress decides the stars, and the stars decide the XP.
    completion.QualityStars = StarsFor(_currentStage, completion.Progress);
    completion.Xp = ExperienceFor(CalculateLevelXp(), completion.QualityStars);
    completion.SpentBudget = GetLevelSpentBudget();
    // Reported before the result goes to the game flow, so the event carries the balances as they
    // stand before CompleteLevel is called.
    TrackLevelCompleted(completion.QualityStars, completion.SpentBudget);
    completion.PhotoBefore = std::move(beforeSprite);
    completion.PhotoAfter = std::move(afterSprite);
    completion.CurrencyReward = CalculateLevelReward();
    completion.ShowResult = showResult;
    completion.ShowPutUpOnAuction = showPutUpOnAuction;
    completion.IsLinearLevel = !IsHouseLevel();
    completion.EarnedCurrency = EarnedCurrencyInStage();
    GameFlow().CompleteLevel(completion);
}

void Level::CompleteLiveOps(std::shared_ptr<Platform::Sprite> before, std::shared_ptr<Platform::Sprite> after) {
    const auto& build = Handlers().BuildRoomDesign;
    // The design is null without a builder or a current stage, and the contest is completed all
    // the same.
    auto design = build && _currentStage ? build(*_currentStage) : nullptr;
    TrackLevelCompleted(0, 0);
    GameFlow().CompleteLiveOpsLevel(_levelSettings.LiveOpsEvent(), std::move(design), std::move(before), std::move(after));
}

bool Level::TryCompleteOnDemand() {
    // A completion already running or pending gives false, so true means that this very call set
    // one going.
    if (!_currentStage || _completing || _currentStage->CompletionPending()) return false;
    _currentStage->ForDebugConsole_TryToAutoComplete({}, false);
    // The stage may complete at once or only announce it; either counts as success.
    return _completing || _currentStage->CompletionPending();
}

// --- exit and restart ---

void Level::OnExitLevelFromSettingScreen(bool levelRestart) {
    // Only a restart of a level other than a house level gives the earnings back; a plain exit
    // keeps them. This runs before the failed event below, which therefore reports the balances
    // after the deduction.
    if (levelRestart && !IsHouseLevel()) TakeBackEarnedCurrency();
    const auto& handlers = Handlers();
    if (IsTutorialLiveOpsLevel() && handlers.MarkContestTutorialDone) handlers.MarkContestTutorialDone();
    if (handlers.ForceCloseDecorationCatalogue) handlers.ForceCloseDecorationCatalogue();
    AnalyticsHelper::TrackCurrentLevelStageFailed(LevelSceneName());
    if (levelRestart) TrackLevelFailed();
}

void Level::TakeBackEarnedCurrency() {
    auto* save = GameSaveData::Instance();
    if (!save || !_saveData || !_currentStage) return;
    auto* hud = GameHudManager::Instance();
    for (const auto& [currency, amount] : EarnedCurrencyInStage()) {
        // Only what was earned is owed back; a damaged record's negative amount must not pay out.
        if (amount <= 0) continue;
        // If the stage earned 40, the change is -40, and the balance returned is what the HUD is
        // given to show.
        const std::int32_t balance = save->ChangeCurrency(currency, -amount, RestartPlacement);
        if (hud) hud->SetCurrency(currency, balance, 0.0f);
    }
    // What was taken back is no longer owed: a second exit must not take it again.
    _saveData->PlayData.GameplayRoomEarnedCurrency.erase(_currentStage->GetGameObject().Name());
}

// --- photos and emoji ---

namespace {

/// Photos handed to a worker and not yet on the device, by name: a level that reads one back
/// meanwhile (a restart right after the start) gets it from here rather than an older file.
struct PendingPhotos {
    // Guards byName, which the level's thread and the workers both touch; hold it for every access
    // to the map.
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Platform::Texture2D>> byName;
};

PendingPhotos& Pending() {
    // One store serves all levels, so a photo can still be found by a level started after the one
    // that took it.
    static PendingPhotos pending;
    return pending;
}

}  // namespace

void Level::SaveBeforeRedecorScreenshot(Platform::Vector3 cameraOffset) {
    auto* camera = GetRoomCamera();
    if (!camera) return;
    // The photo is taken between the two zooms: first the whole room is fitted into view, and
    // afterwards the camera goes back to its default.
    camera->ZoomToFitRoomBoundsNow(1.0f);
    camera->SaveRoomPhotoBefore(cameraOffset);
    camera->ZoomToDefaultZoomNow();
    const auto& save = Handlers().SaveScreenshot;
    auto photo = camera->RoomPhotoBefore();
    // Without a save handler the photo still stays with the camera, and the completion can use it.
    if (!save || !photo) return;
    // Encoding and writing the picture takes long on a slow device: it is done beside the level's
    // frames, which go on meanwhile, and the photo is the pending one until it is written.
    const auto name = Screenshot_LevelBeforeRedecor();
    {
        std::lock_guard lock(Pending().mutex);
        // Entered before the work is queued: a quick worker could otherwise finish first, find
        // nothing to erase, and leave the entry behind for good.
        Pending().byName[name] = photo;
    }
    // The task holds copies of the handler, name and photo and no pointer to the level, so it may
    // outlive the level.
    Platform::WorkerPool::Instance().Enqueue([save, name, photo] {
        // Writing happens outside the lock, so a level looking up a photo does not wait for the
        // disk.
        save(name, photo);
        std::lock_guard lock(Pending().mutex);
        const auto found = Pending().byName.find(name);
        // A newer photo may have taken the same name meanwhile; comparing the pointers leaves that
        // one in place until its own task has written it.
        if (found != Pending().byName.end() && found->second == photo) Pending().byName.erase(found);
    });
}

void Level::LoadBeforeRedecorScreenshot() {
    auto* camera = GetRoomCamera();
    if (!camera) return;
    const auto name = Screenshot_LevelBeforeRedecor();
    {
        std::lock_guard lock(Pending().mutex);
        const auto found = Pending().byName.find(name);
        // A pending photo wins over the file, which may be older or not yet complete.
        if (found != Pending().byName.end()) return camera->SetRoomPhotoBefore(found->second);
    }
    const auto& load = Handlers().LoadScreenshot;
    // Without a load handler the camera's before photo is left as it was.
    if (load) camera->SetRoomPhotoBefore(load(name));
}

void Level::KeepBeforeRedecorScreenshot(bool freshStart) {
    // With no photo name there is nothing to store or look up, and the camera is not moved.
    if (Screenshot_LevelBeforeRedecor().empty() || !GetRoomCamera()) return;
    if (!freshStart) {
        LoadBeforeRedecorScreenshot();
        return;
    }
    SaveBeforeRedecorScreenshot(_currentStage ? _currentStage->ScreenShotCameraOffset() : Platform::Vector3{});
    // The photo leaves the camera at the default zoom: the room is framed again as the level starts.
    FitCamera();
}

void Level::ShowEmoji(Platform::Vector3 position) {
    auto* manager = Platform::SceneManager::FindFirstObjectByType<EmojiManager>();
    auto* emoji = manager ? manager->GetGoodEmoji() : nullptr;
    if (!emoji) return;
    auto* room = GetRoomCamera();
    auto* camera = room ? room->RealCamera() : nullptr;
    const float scale = room ? room->EmojiScale() : 1.0f;
    auto& transform = emoji->GetTransform();
    // Moves the emoji 10 units against the viewing direction, towards the camera, so that it
    // stands in front of the room.
    transform.SetPosition(position - CameraDirection() * 10.0f);
    if (camera) transform.SetRotation(camera->GetTransform().Rotation());
    // It starts at half size: with an emoji scale of 1.2 it appears at 0.6 and springs up to 1.2.
    transform.SetLocalScale(Platform::Vector3::one * (scale * 0.5f));
    // Both tweens carry the transform as their id, so a reused emoji drops them.
    ViewTweens::ScaleTo(emoji->GetGameObject(), Platform::Vector3::one * scale, 2.0f)
        .SetEase(Platform::Tweening::Ease::OutElastic)
        .SetId(&transform);
    // The callback runs about 1.1 seconds later, when the manager or the emoji may be gone; the
    // references are tested there, where raw pointers could dangle.
    Platform::ObjectRef<EmojiManager> owner(manager);
    Platform::ObjectRef<Platform::SpriteRenderer> shown(emoji);
    // After a one second delay it shrinks to nothing within 0.1 seconds, and only then goes back
    // to the manager for reuse.
    ViewTweens::ScaleTo(emoji->GetGameObject(), Platform::Vector3::zero, 0.1f)
        .SetDelay(1.0f)
        .SetEase(Platform::Tweening::Ease::InQuad)
        .SetId(&transform)
        .OnComplete([owner, shown] {
            if (owner && shown) owner->FreeEmoji(shown.Get());
        });
}

}  // namespace Game
