/*
 * Plays out the end of a contest: it fetches the leaderboard, lets the player's row climb from the
 * bottom to its place, then swaps the board for the rewards and closes into the result screen.
 * OnLoaded starts LeaderboardRoutine, which goes through InitializeRows, LoadMainScreenshot and
 * ShowFullList to ShowRowWithAnimation; the batch of row pictures starts after that. The continue
 * and claim clicks drive the rest. Places are zero-based, and _leaderboardRows holds the player's
 * row first, then the others in list order. Coroutines run under _life or _pictures and check
 * their objects again after waiting.
 */
#include "contests/liveops/LeaderboardScreen.h"

#include <algorithm>
#include <exception>
#include <map>
#include <utility>

#include "app/TaskExtensions.h"
#include "contests/liveops/LiveOpsManager.h"
#include "contests/liveops/LiveOpsModel.h"
#include "contests/rooms/RoomScreenshot.h"
#include "contests/rooms/UserDesignScreenshots.h"
#include "economy/Entities.h"
#include "economy/EntityAnalyticsData.h"
#include "game/GameFlowLinks.h"
#include "game/GameHudManager.h"
#include "game/GameManager.h"
#include "economy/ProgressController.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/runtime/Awaitables.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "screens/ContentParts.h"
#include "ui/kit/UiColours.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSaveData.h"
#include "store/StoreOffers.h"
#include "ui/kit/UITweens.h"
#include "ui/screens/ScreenDocument.h"

namespace Game {

namespace {

using Wendax::UI::UITweens::Uniform;
namespace UiTweens = Wendax::UI::UITweens;

// An empty room id means that the entry carries no design. InitializeRows then adds nothing to
// _allRoomDesigns, and the row has nothing to render a picture from.
bool HasDesign(const LiveOpsLeaderboardItem& item) { return !item.RoomDesign.roomID.empty(); }

void SetText(const Platform::ObjectRef<Platform::Text>& text, const std::string& value) {
    if (auto* shown = text.Get()) shown->SetText(value);
}

// T has to be a component, as the switch goes through its game object. A row's _loading refers to
// a game object itself and is switched directly in SetIsLoading.
template <class T>
void SetActive(const Platform::ObjectRef<T>& part, bool active) {
    if (auto* object = part.Get()) object->GetGameObject().SetActive(active);
}

// Rows further down have a smaller y, which the climb relies on when it compares heights. A row
// without a rect counts as lying at the origin.
Platform::Vector2 PositionOf(const LeaderboardRow& row) {
    const auto* rect = row.GetGameObject().GetComponent<Platform::RectTransform>();
    return rect ? rect->AnchoredPosition() : Platform::Vector2{};
}

void SetPosition(LeaderboardRow& row, Platform::Vector2 position) {
    if (auto* rect = row.GetGameObject().GetComponent<Platform::RectTransform>()) rect->SetAnchoredPosition(position);
}

/// A wait on game time that ends with the token.
Platform::Task<void> Wait(float seconds, Platform::CancellationToken token) { co_await Platform::DelaySeconds(seconds, token); }

}  // namespace

// With 10 rows, place 2 and a step of 0.5, the row makes 10 - 1 - 2 = 7 swaps while the list
// scrolls to 1 - 2/9, about 0.78, in 3.5 seconds. Place 9 of 10 is already the bottom, so the swap
// and scroll fields keep their defaults, as they do for a negative place or a single row.
LeaderboardClimbPlan LeaderboardClimbPlan::For(std::int32_t place, std::int32_t rowCount, float step) {
    LeaderboardClimbPlan plan;
    plan.RowCount = rowCount;
    plan.Place = place;
    // The player's row starts at the bottom; it climbs unless that is its place.
    if (rowCount > 1 && place + 1 < rowCount && place >= 0) {
        plan.Swaps = rowCount - 1 - place;
        plan.Scrolls = true;
        // Scroll position 1 is the top of the list and 0 the bottom, so place 0 gives exactly 1.
        // The condition above ensures at least two rows, so the divisor is not zero.
        plan.ScrollTarget = 1.0f - static_cast<float>(place) / static_cast<float>(rowCount - 1);
        // The same number as Swaps, times the step: the list scrolls for as long as the row
        // climbs.
        plan.ScrollDuration = static_cast<float>(rowCount - place - 1) * step;
    }
    plan.Confetti = place >= 0 && place <= 2;
    // The pictures of the rows wait one step, and longer for the first three places, where
    // confetti plays.
    plan.PicturesDelay = step + (plan.Confetti ? LeaderboardScreen::TopPlacesPicturesDelay : 0.0f);
    return plan;
}

// --- row ---

LeaderboardRow::LeaderboardRow(const LeaderboardRow& other)
    : Component(other),
      _loading(other._loading),
      _userLevelView(other._userLevelView),
      _userAvatarImage(other._userAvatarImage),
      _placeImage(other._placeImage),
      _placeText(other._placeText),
      _userName(other._userName),
      _voteTextRating(other._voteTextRating),
      _debugInfo(other._debugInfo),
      _placeImages(other._placeImages),
      _canvasGroup(other._canvasGroup),
      _background(other._background),
      _currentUserBackgroundColor(other._currentUserBackgroundColor),
      _button(other._button),
      _flareFx(other._flareFx) {}

// A copied row still refers to the template's parts; this points each reference at its counterpart
// in the copy. A new part needs a line both in the copy constructor and here: without the first it
// is empty in the copies, without the second they would write to the template. The medal sprites
// and the colour are not scene objects and need no remapping.
void LeaderboardRow::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_loading);
    remap.Remap(_userLevelView);
    remap.Remap(_userAvatarImage);
    remap.Remap(_placeImage);
    remap.Remap(_placeText);
    remap.Remap(_userName);
    remap.Remap(_voteTextRating);
    remap.Remap(_debugInfo);
    remap.Remap(_canvasGroup);
    remap.Remap(_background);
    remap.Remap(_button);
    remap.Remap(_flareFx);
}

void LeaderboardRow::Awake() {
    if (auto* button = _button.Get()) {
        // The handler holds a reference that notices destruction, so a late click on a destroyed
        // row does nothing. The copy constructor leaves _click out, and each copy subscribes to
        // its own button here.
        Platform::ObjectRef<LeaderboardRow> self(this);
        _click = button->OnClick().Subscribe([self] {
            if (auto* row = self.Get()) row->Select();
        });
    }
}

// Leaves the row inactive. InitializeRows activates the other rows straight away, while the
// player's row is activated by StartLoadingScreenshot.
void LeaderboardRow::Initialize(const LiveOpsLeaderboardItem& item, std::int32_t place) {
    SetActive(false);
    _leaderboardItem = item;
    SetText(_userName, item.Username);
    SetText(_voteTextRating, item.RatingString());
    SetText(_debugInfo, item.GetDebugString());
    SetPlace(place);
}

// Either the medal or the number is shown. Place 2 shows the third medal and hides the text "3";
// place 3 hides the medal and shows "4". The climb calls this again after each swap, so both parts
// are switched both ways.
void LeaderboardRow::SetPlace(std::int32_t place) {
    _place = place;
    if (auto* text = _placeText.Get()) {
        text->GetGameObject().SetActive(place >= 3);
        text->SetText(std::to_string(place + 1));
    }
    if (auto* medal = _placeImage.Get()) {
        medal->GetGameObject().SetActive(place < 3);
        // The clamp keeps the index within the three sprites also for a place of 3 or more, where
        // the medal is hidden anyway.
        medal->SetSprite(_placeImages[static_cast<std::size_t>(std::clamp(place, 0, 2))]);
    }
}

void LeaderboardRow::SetCurrentUser() {
    if (auto* background = _background.Get()) background->SetColor(_currentUserBackgroundColor);
    for (auto* text : {_userName.Get(), _placeText.Get(), _voteTextRating.Get()})
        if (text) text->SetColor(Platform::Color::white);
    if (auto* avatar = _userAvatarImage.Get()) avatar->GetTransform().SetLocalScale(Uniform(0.9f));
}

// Works through transparency: the object stays active and keeps its spot in the list.
void LeaderboardRow::SetVisible(bool isVisible) {
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(isVisible ? 1.0f : 0.0f);
}

// The sprite is also kept in _view, from which SetMainPreviewData fills the large preview when the
// row is selected.
void LeaderboardRow::SetView(std::shared_ptr<const Platform::Sprite> view) {
    _view = std::move(view);
    if (auto* image = _userLevelView.Get()) image->SetSprite(_view);
}

void LeaderboardRow::SetIsLoading(bool loading) {
    _isLoading = loading;
    if (auto* sign = _loading.Get()) sign->SetActive(loading);
}

// Activates the row even if its picture is loaded or on its way. The load started here runs with
// the routine's default token, so stopping the batch in StopRowsPictures does not cancel it.
void LeaderboardRow::StartLoadingScreenshot() {
    SetActive(true);
    if (_isLoaded || _isLoading) return;
    Vornis::Threading::TaskExtensions::Forget(StartLoadingScreenshotRoutine());
}

// A saved screenshot is preferred; without one the picture is rendered from the design in the
// shared RoomScreenshot. Awaiting this for one row after another, as LoadRowsScreenshots does,
// keeps two rows from applying their designs to that room at the same time.
Platform::Task<void> LeaderboardRow::StartLoadingScreenshotRoutine(Platform::CancellationToken token) {
    if (_isLoaded) co_return;
    Platform::ObjectRef<LeaderboardRow> self(this);
    // A copy in the coroutine's own frame stays valid across the waits, even if the row is
    // destroyed meanwhile.
    const auto item = _leaderboardItem;
    if (item.Screenshot) {
        Platform::Console::Log("Loading Image Screenshot");
        SetIsLoading(true);
        auto load = UserDesignScreenshots::LoadScreenshotAsync(*item.Screenshot, false);
        auto sprite = co_await std::move(load);
        if (!self) co_return;
        SetView(std::move(sprite));
        SetIsLoading(false);
    } else if (HasDesign(item)) {
        Platform::ObjectRef<RoomScreenshot> room(RoomScreenshot::Get());
        SetIsLoading(true);
        Platform::Console::Log("Make new screenshot from data: " + item.RoomDesign.roomID + ":" + std::to_string(item.RoomDesign.designN));
        if (room) {
            co_await room->ApplyRoomDesignToLoadedRoom(std::make_shared<RoomDesign>(item.RoomDesign));
            // Returning here leaves _isLoaded false, so a later batch tries this row again.
            if (!self || !room || token.IsCancellationRequested()) co_return;
            auto picture = room->MakeRoomScreenshot(false).lock();
            // No room: the row keeps its loading sign.
            if (picture && !room->IsEmptyTexture(picture)) {
                // The screenshot is held through a weak pointer and belongs to someone else, so
                // the row's sprite is made from its own copy.
                SetView(UserDesignScreenshots::CreateSprite(picture->Copy()));
                SetIsLoading(false);
            }
        }
    }
    // Also reached when there was nothing to load or the render came out empty; such a row is not
    // tried again.
    _isLoaded = true;
}

void LeaderboardRow::PlayFX() {
    if (auto* flare = _flareFx.Get()) flare->PlayOnce();
}

// --- screen ---

void LeaderboardScreen::OnLoaded(const LeaderboardScreenInput& parameters) {
    _parameters = parameters;
    UIScreen::OnLoaded(parameters);
    // Without a contest the screen closes before any button is subscribed, so the click handlers
    // can rely on having one.
    const auto& contest = _parameters.LiveOpsEvent;
    if (!contest) {
        Platform::Console::LogError("LeaderboardScreen: opened without a contest");
        InternalClose();
        return;
    }
    if (auto* tile = _rewardTemplate.Get(); tile && _rewardRoot) {
        tile->GetGameObject().SetActive(false);
        auto tiles = LiveopsRewardItems::Create(*tile, _rewardRoot->GetTransform(), contest->RewardXp, contest->RewardsSettings, true);
        for (auto* item : tiles) item->AnimateInPreparation();
        // The first tile is taken as the XP reward and the rest as the contest's rewards. Create
        // therefore has to return the XP tile first, and at least that one.
        _xpItem = tiles.front();
        _rewardItems.assign(tiles.begin() + 1, tiles.end());
    }
    // Clicks stay off until the climb has ended, or until LeaderboardRoutine finds that the player
    // has no row.
    SetInteractable(false);
    if (auto* animation = _leaderboardAnimation.Get()) animation->Prepare();
    if (auto* animation = _rewardAnimation.Get()) animation->Prepare();
    if (auto* button = _continueButton.Get()) {
        // Shrunk to nothing, then grown back at the end of ShowRowWithAnimation.
        button->GetTransform().SetLocalScale(Uniform(0));
        Platform::ObjectRef<LeaderboardScreen> self(this);
        _subscriptions.push_back(button->OnClick().Subscribe([self] {
            if (auto* screen = self.Get()) screen->OnContinueClick();
        }));
    }
    if (auto* button = _claimButton.Get()) {
        Platform::ObjectRef<LeaderboardScreen> self(this);
        _subscriptions.push_back(button->OnClick().Subscribe([self] {
            if (auto* screen = self.Get()) screen->OnClaimClick();
        }));
    }
    SetActive(_rewardState, false);
    // Not awaited: the routine outlives this call and is ended through the token, which OnDestroy
    // cancels.
    Vornis::Threading::TaskExtensions::Forget(LeaderboardRoutine(_life->Token()));
    if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
}

Platform::Task<void> LeaderboardScreen::LeaderboardRoutine(Platform::CancellationToken token) {
    Platform::ObjectRef<LeaderboardScreen> self(this);
    const auto contest = _parameters.LiveOpsEvent;
    const auto& manager = LiveOpsManager::Instance();
    std::vector<LiveOpsLeaderboardItem> list;
    // Without a manager the list stays empty, which ends in the branch for a missing player row
    // below.
    if (manager) {
        auto reading = manager->GetEventLeaderboard(contest);
        list = co_await std::move(reading);
    }
    // The screen may have been destroyed during the wait, so no member may be touched before this
    // check.
    if (!self || token.IsCancellationRequested()) co_return;
    InitializeRows(list);
    if (!_localUserLeaderboardRow) {
        // The model gives the player's row; without it there is nothing to place.
        Platform::Console::LogError("LeaderboardScreen: the leaderboard of " + contest->DesignServerID + " has no row of the player");
        SetActive(_leaderboardLoadingContainer, false);
        // The player can still go on to the rewards. Close later skips the result screen, because
        // _localUserLeaderboardRow is empty.
        SetInteractable(true);
        if (auto* button = _continueButton.Get()) button->GetTransform().SetLocalScale(Uniform(1));
        co_return;
    }
    // Done before the picture is loaded, so that rating and place are recorded even if the screen
    // goes away during that wait.
    StoreRatingAndPlace();
    co_await LoadMainScreenshot(token);
    if (!self || token.IsCancellationRequested()) co_return;
    ShowFullList();
    std::map<std::string, std::int32_t> counts{{"Server", 0}, {"Our", 0}, {"Random", 0}};
    // The three flags are counted independently, so one entry can add to several of the numbers.
    for (const auto& item : list) {
        counts["Server"] += item.IsServerDesign ? 1 : 0;
        counts["Our"] += item.IsOurDesign ? 1 : 0;
        counts["Random"] += item.IsRandomDesign ? 1 : 0;
    }
    const auto& mine = _currentUserLeadeboardItem;
    Wendax::Analytics::AnalyticsHelper::TrackLiveopsLeaderboardShown(
        contest->AnalyticsEvent(), _userPlace, {mine.Rating, mine.WinVotes, mine.TotalVotes, mine.ServerDesignID}, counts);
}

// The first pass finds the player's entry and collects the designs; the second makes the other
// rows, numbered as if the player were not in the list. With five entries and the player at index
// 2, indexes 0, 1, 3 and 4 get places 0, 1, 2 and 3, which leaves place 4 at the bottom for the
// player's row to start from. Meant to run once per screen, as _leaderboardRows is not cleared
// here.
void LeaderboardScreen::InitializeRows(const std::vector<LiveOpsLeaderboardItem>& list) {
    _allRoomDesigns.clear();
    auto* rowTemplate = _leaderboardRowTemplate.Get();
    if (!rowTemplate) return;
    rowTemplate->GetGameObject().SetActive(false);
    std::int32_t userIndex = -1;
    Platform::ObjectRef<LeaderboardScreen> self(this);
    // The handlers are kept in _subscriptions, which Close clears, so rows stop reporting clicks
    // once closing begins.
    const auto subscribe = [&](LeaderboardRow& row) {
        _subscriptions.push_back(row.Selected().Subscribe([self](LeaderboardRow& selected) {
            if (auto* screen = self.Get()) screen->OnRowSelected(selected);
        }));
    };
    for (std::size_t index = 0; index < list.size(); ++index) {
        const auto& item = list[index];
        // The first marked entry is taken as the player's. A further one would get an ordinary row
        // in the second pass.
        if (item.IsUserDesign && userIndex < 0) {
            userIndex = static_cast<std::int32_t>(index);
            _currentUserLeadeboardItem = item;
            // The row first sits under _userRowRoot; ShowFullList moves it into the scrolled list.
            auto& row = Platform::Object::Instantiate(*rowTemplate, _userRowRoot ? &_userRowRoot->GetTransform() : nullptr);
            row.Initialize(item, userIndex);
            row.SetCurrentUser();
            _localUserLeaderboardRow = &row;
            _userPlace = userIndex;
            // The row has no picture yet. LoadMainScreenshot fills in the large view later.
            SetMainPreviewData(row);
            subscribe(row);
            // With the player's row at index 0, another row with starting place n stands at index
            // n + 1. ShowRowWithAnimation depends on this to find its target.
            _leaderboardRows.insert(_leaderboardRows.begin(), &row);
        }
        // Includes the player's design. LoadRowsScreenshots hands the whole list to the room
        // before it renders single rows.
        if (HasDesign(item)) _allRoomDesigns.push_back(std::make_shared<RoomDesign>(item.RoomDesign));
    }
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (static_cast<std::int32_t>(index) == userIndex) continue;
        auto& row = Platform::Object::Instantiate(*rowTemplate, _scrollViewContentRoot ? &_scrollViewContentRoot->GetTransform() : nullptr);
        const auto place = static_cast<std::int32_t>(index) - (userIndex >= 0 && static_cast<std::int32_t>(index) >= userIndex ? 1 : 0);
        row.Initialize(list[index], place);
        row.SetActive(true);
        subscribe(row);
        _leaderboardRows.push_back(&row);
    }
}

void LeaderboardScreen::StoreRatingAndPlace() {
    const auto& id = _parameters.LiveOpsEvent->DesignServerID;
    Platform::Console::Log("Save completed event rating and place: " + id);
    auto* save = GameSaveData::Instance();
    auto* record = save ? save->LiveOps.GetCompletedEventData(id) : nullptr;
    if (!record) {
        Platform::Console::LogWarning("Completed event not found: " + id);
        return;
    }
    record->Rating = _currentUserLeadeboardItem.Rating;
    // The save counts from one, so the winner's _userPlace of 0 is stored as 1. Analytics gets the
    // zero-based place.
    record->Place = _userPlace + 1;
}

// Tries the screenshot that came with the leaderboard entry, then one rebuilt from the server's
// data. The rebuilding needs a completed-event record in the save, since the new screenshot is
// read back from that record.
Platform::Task<void> LeaderboardScreen::LoadMainScreenshot(Platform::CancellationToken token) {
    Platform::ObjectRef<LeaderboardScreen> self(this);
    SetActive(_mainViewLoadingContainer, true);
    std::shared_ptr<Platform::Sprite> picture;
    if (const auto& screenshot = _currentUserLeadeboardItem.Screenshot) {
        auto load = UserDesignScreenshots::LoadScreenshotAsync(*screenshot, false);
        picture = co_await std::move(load);
        if (!self || token.IsCancellationRequested()) co_return;
    }
    const auto id = _parameters.LiveOpsEvent->DesignServerID;
    const auto& manager = LiveOpsManager::Instance();
    auto* save = GameSaveData::Instance();
    if (!picture && manager && save && save->LiveOps.GetCompletedEventData(id)) {
        // The saved picture is gone (a new device, a cloud save): taken again from the server's design.
        std::vector<std::string> ids{id};
        auto rebuild = manager->CreateScreenshotsFromServerData(std::move(ids));
        // A failure of the rebuilding is swallowed here. The record is then read as it stands, and
        // without a screenshot the picture stays empty.
        co_await Vornis::Threading::NoThrow(rebuild);
        if (!self || token.IsCancellationRequested()) co_return;
        // Fetched again, because the pointer taken before the wait may no longer be current.
        save = GameSaveData::Instance();
        const auto* record = save ? save->LiveOps.GetCompletedEventData(id) : nullptr;
        if (record && record->Screenshot) {
            auto load = UserDesignScreenshots::LoadScreenshotAsync(*record->Screenshot, false);
            picture = co_await std::move(load);
            if (!self || token.IsCancellationRequested()) co_return;
        }
    }
    auto* row = _localUserLeaderboardRow.Get();
    if (picture && row) row->SetView(picture);
    // No picture and no record: the large view stays empty.
    if (auto* image = _userLevelView.Get()) image->SetSprite(picture);
    // Also what makes the player's row visible, so it is called whether or not a picture was
    // found.
    if (row) row->StartLoadingScreenshot();
    SetActive(_mainViewLoadingContainer, false);
}

// Needs the player's row; LeaderboardRoutine returns earlier when there is none. With five rows
// the others lie at 0 to -3 row heights and the player's at -4, although its real place may be
// higher.
void LeaderboardScreen::ShowFullList() {
    SetActive(_leaderboardLoadingContainer, false);
    if (auto* animation = _leaderboardAnimation.Get()) animation->AnimateIn(0, {});
    auto* row = _localUserLeaderboardRow.Get();
    auto* content = _scrollViewContentRoot.Get();
    const auto count = static_cast<std::int32_t>(_leaderboardRows.size());
    if (content) row->GetGameObject().SetParent(&content->GetGameObject(), false);
    row->GetGameObject().SetSiblingIndex(count - 1);
    // Rows from the top, each a row height below the one before; the player's at the bottom.
    for (std::int32_t index = 1; index < count; ++index)
        SetPosition(*_leaderboardRows[static_cast<std::size_t>(index)], {0, -static_cast<float>(index - 1) * RowHeight});
    SetPosition(*row, {0, -static_cast<float>(count - 1) * RowHeight});
    // Scrolled to the bottom, where the player's row starts.
    if (auto* scroll = _scrollRect.Get()) scroll->SetVerticalNormalizedPosition(0);
    // Read before SetPlace below overwrites it with the starting place. The animation and
    // analytics need the real one.
    const auto place = row->Place();
    Vornis::Threading::TaskExtensions::Forget(ShowRowWithAnimation(StepDuration, place, _life->Token()));
    row->SetPlace(count - 1);
    Wendax::Analytics::AnalyticsHelper::TrackLiveopsFullLeaderboardShown(_parameters.LiveOpsEvent->AnalyticsEvent(), place);
}

// Swaps the player's row upwards with one neighbour at a time. With five rows and place 2, the
// target is the row at index 3, at -2 row heights. The player's row goes from -4 to -3 past index
// 4, then to -2 past index 3, and stops there after two swaps, showing place 2, while the passed
// rows end at places 4 and 3.
Platform::Task<void> LeaderboardScreen::ShowRowWithAnimation(float duration, std::int32_t placeToMove, Platform::CancellationToken token) {
    Platform::ObjectRef<LeaderboardScreen> self(this);
    const auto count = static_cast<std::int32_t>(_leaderboardRows.size());
    const auto realPlace = placeToMove + 1;
    co_await Platform::NextFrame(token);
    if (!self) co_return;
    // An active layout group would arrange the rows itself and work against the moves below.
    if (auto* layout = _verticalLayoutGroup.Get()) layout->SetEnabled(false);
    Platform::ObjectRef<LeaderboardRow> row(_localUserLeaderboardRow.Get());
    if (!row) co_return;
    UiTweens::LocalScaleTo(row->GetTransform(), Uniform(1.1f), duration).SetEase(Platform::Tweening::Ease::OutQuad).SetId(this);
    co_await Wait(duration, token);
    if (!self || !row) co_return;

    _climb = LeaderboardClimbPlan::For(placeToMove, count, duration);
    // When realPlace equals the row count, the player is last and stays at the bottom. This also
    // keeps the index realPlace within _leaderboardRows.
    if (realPlace < count) {
        if (auto* scroll = _scrollRect.Get()) {
            // The tween's functions run later, so they hold a checked reference instead of the raw
            // pointer.
            Platform::ObjectRef<Platform::ScrollRect> scrolled(scroll);
            Platform::Tweening::Tweens::To<float>([scrolled] { return scrolled ? scrolled->VerticalNormalizedPosition() : 0.0f; },
                                                  [scrolled](float value) {
                                                      if (scrolled) scrolled->SetVerticalNormalizedPosition(value);
                                                  },
                                                  _climb->ScrollTarget, _climb->ScrollDuration)
                .SetEase(Platform::Tweening::Ease::InOutSine)
                .SetId(this);
        }
        // Positions as the moves leave them (a move may still be finishing when the next starts).
        auto rowAt = PositionOf(*row);
        auto rowPlace = row->Place();
        // The row that now stands where the player belongs: the player's own row at index 0 shifts
        // the others by one. Its position is read before it is moved out of the way.
        const auto targetAt = PositionOf(*_leaderboardRows[static_cast<std::size_t>(realPlace)]);
        // Ends when the row is level with the target. The bound on k also keeps the player's own
        // row, at index 0, from being chosen as its partner.
        for (std::int32_t k = 1; k < count && row && rowAt.y < targetAt.y; ++k) {
            // Counts from the end of the list upwards: k = 1 is the lowest of the other rows,
            // directly above the player's.
            auto* other = _leaderboardRows[static_cast<std::size_t>(count - k)];
            // Each moves to the other's place; each shows the other's place once it arrives.
            const auto otherAt = PositionOf(*other);
            const auto otherPlace = other->Place();
            Platform::ObjectRef<LeaderboardRow> moved(other);
            auto* rowRect = row->GetGameObject().GetComponent<Platform::RectTransform>();
            auto* otherRect = other->GetGameObject().GetComponent<Platform::RectTransform>();
            if (rowRect)
                UiTweens::AnchoredPositionTo(*rowRect, otherAt, duration).SetEase(Platform::Tweening::Ease::Linear).SetId(this).OnComplete([row, otherPlace] {
                    if (row) row->SetPlace(otherPlace);
                });
            if (otherRect)
                UiTweens::AnchoredPositionTo(*otherRect, rowAt, duration).SetEase(Platform::Tweening::Ease::Linear).SetId(this).OnComplete([moved, rowPlace] {
                    if (moved) moved->SetPlace(rowPlace);
                });
            // The target values are carried over rather than read back, so the next swap starts
            // from the exact position even if this tween is not quite done.
            rowAt = otherAt;
            rowPlace = otherPlace;
            // Counted when the swap starts. In a full climb it rises by as much as the plan's
            // Swaps.
            ++_swapsDone;
            co_await Wait(duration, token);
            if (!self) co_return;
        }
    }
    if (!row) co_return;
    const float delay = _climb->PicturesDelay;
    if (_climb->Confetti)
        if (auto* goodJob = _goodJobHandler.Get()) goodJob->PlayConfetti();
    if (auto* group = _viewAvatarGroup.Get()) UiTweens::AlphaTo(*group, 1, duration).SetId(this);
    UiTweens::LocalScaleTo(row->GetTransform(), Uniform(1), duration).SetEase(Platform::Tweening::Ease::InOutBack).SetId(this);
    co_await Wait(duration, token);
    if (!self) co_return;
    // Runs after the smiles, or at once without a handler for them. By then the screen may be gone
    // or closing, hence the captured references and the check at the top.
    const auto afterSmiles = [self, row, duration, delay] {
        auto* screen = self.Get();
        if (!screen || screen->_closing) return;
        if (row) row->PlayFX();
        // From here on OnContinueClick accepts clicks, even while the button is still growing.
        screen->SetInteractable(true);
        auto* button = screen->_continueButton.Get();
        // With no button there is no tween whose end could start the pictures, so they are started
        // directly.
        if (!button) {
            screen->StartRowsPictures(delay);
            return;
        }
        UiTweens::LocalScaleTo(button->GetTransform(), Uniform(1), duration)
            .SetDelay(duration)
            .SetEase(Platform::Tweening::Ease::OutBack)
            .SetId(screen)
            .OnComplete([self, delay] {
                // If the player has already gone on to the rewards, the board is hidden and its
                // pictures are not needed.
                if (auto* shown = self.Get(); shown && !shown->_closing && shown->_rewardState && !shown->_rewardState->GetGameObject().ActiveSelf())
                    shown->StartRowsPictures(delay);
            });
    };
    if (auto* goodJob = _goodJobHandler.Get()) goodJob->ShowSmiles(afterSmiles);
    else afterSmiles();
}

// Used for the player's row at first and for a selected row later. A row whose picture has not
// loaded yet leaves the large view empty.
void LeaderboardScreen::SetMainPreviewData(LeaderboardRow& row) {
    _mainPreview = &row;
    const auto& item = row.LeaderboardItem();
    for (const auto& text : _voteTextRating) SetText(text, item.RatingString());
    SetText(_userName, item.Username);
    if (auto* image = _userLevelView.Get()) image->SetSprite(row.View());
    SetText(_placeText, std::to_string(row.Place() + 1));
}

void LeaderboardScreen::OnRowSelected(LeaderboardRow& row) {
    SetMainPreviewData(row);
    Wendax::Analytics::AnalyticsHelper::TrackLiveopsLeaderboardItemPreviewShown(_parameters.LiveOpsEvent->AnalyticsEvent(), row.Place());
}

void LeaderboardScreen::StartRowsPictures(float delay) {
    // Ends an earlier batch first, so that two batches do not share the room.
    StopRowsPictures();
    _pictures = std::make_shared<Platform::CancellationTokenSource>();
    Vornis::Threading::TaskExtensions::Forget(LoadRowsScreenshots(delay, _pictures->Token()));
}

// Loads the room with the collected designs, takes the rows' pictures in turn and unloads the room
// again. Once LoadRoom has been awaited, the ways out below unload the room as long as it still
// exists.
Platform::Task<void> LeaderboardScreen::LoadRowsScreenshots(float delay, Platform::CancellationToken token) {
    Platform::ObjectRef<LeaderboardScreen> self(this);
    _picturesRunning = true;
    if (delay > 0) co_await Wait(delay, token);
    auto* room = RoomScreenshot::Get();
    if (!self || !room || token.IsCancellationRequested()) co_return;
    Platform::ObjectRef<RoomScreenshot> pictures(room);
    co_await room->LoadRoom(self->_allRoomDesigns);
    if (!pictures) co_return;
    // The room finished loading although the batch was stopped meanwhile, so it is unloaded before
    // leaving.
    if (!self || token.IsCancellationRequested()) {
        co_await pictures->UnloadRoomRoutine();
        co_return;
    }
    // A copy, so the loop does not depend on the screen's own vector while it is suspended.
    const auto rows = _leaderboardRows;
    for (auto* row : rows) {
        Platform::ObjectRef<LeaderboardRow> alive(row);
        if (!alive) continue;
        // Awaited, so the next row starts when this one is done. Rows that are loaded already,
        // such as the player's, return immediately.
        co_await row->StartLoadingScreenshotRoutine(token);
        if (!self || token.IsCancellationRequested()) break;
    }
    if (pictures) co_await pictures->UnloadRoomRoutine();
    if (self) self->_picturesRunning = false;
}

void LeaderboardScreen::StopRowsPictures() {
    // Cancelled before the room is unloaded, so a batch that resumes afterwards finds its token
    // cancelled and stops.
    if (_pictures) _pictures->Cancel();
    _pictures.reset();
    _picturesRunning = false;
    if (auto* room = RoomScreenshot::Instance()) room->UnloadRoom();
}

void LeaderboardScreen::OnContinueClick() {
    // Interactable() turns true after the climb, so an early click is ignored.
    if (_closing || !Interactable()) return;
    // The board is about to be hidden, so its remaining pictures are dropped and the room is
    // released.
    StopRowsPictures();
    SetActive(_leaderBoardState, false);
    SetActive(_rewardState, true);
    Platform::ObjectRef<LeaderboardScreen> self(this);
    // Runs when the reward panel has faded in, or at once without an animation. The tiles are
    // appended to one sequence, XP first, so they pop up one after another.
    auto entrance = [self] {
        auto* screen = self.Get();
        if (!screen) return;
        auto sequence = Platform::Tweening::Tweens::CreateSequence();
        std::vector<LiveopsRewardItem*> tiles;
        if (auto* xp = screen->_xpItem.Get()) tiles.push_back(xp);
        tiles.insert(tiles.end(), screen->_rewardItems.begin(), screen->_rewardItems.end());
        for (auto* tile : tiles)
            sequence.Append(UiTweens::LocalScaleTo(tile->GetTransform(), tile->TargetScale(), StepDuration)
                                .SetDelay(StepDuration)
                                .SetEase(Platform::Tweening::Ease::OutBack));
        // The id lets OnDestroy stop the sequence together with the screen's other tweens.
        sequence.SetId(screen);
    };
    if (auto* animation = _rewardAnimation.Get()) animation->AnimateIn(0, entrance);
    else entrance();
}

// The order matters: the button is locked first, then the rewards are given, the manager is told,
// the game is saved and the screen closes.
void LeaderboardScreen::OnClaimClick() {
    if (_closing) return;
    auto* claim = _claimButton.Get();
    if (claim && !claim->Interactable()) return;
    auto* canvas = GetGameObject().GetComponent<Platform::Canvas>();
    // Lifts the progress panel above this screen while the rewards are given. Close puts it back.
    if (auto* hud = GameHudManager::Instance(); hud && canvas) hud->SetProgressPanelOnTopOf(*canvas, true);
    // Together with the check above, this keeps a second click from giving the rewards twice.
    if (claim) claim->SetInteractable(false);
    const auto& contest = _parameters.LiveOpsEvent;
    Wendax::Analytics::AnalyticsHelper::NumberMap claimed;
    // Collects name and amount for analytics. A tile without an entity is skipped, and an entity
    // without a name is listed as "reward".
    const auto note = [&](const IEntity* entity) {
        if (entity) claimed.emplace_back(entity->Name().value_or("reward"), entity->Amount());
    };
    auto* xp = _xpItem.Get();
    note(xp ? xp->Entity() : nullptr);
    const EntityAnalyticsData placement{RewardPlacement, std::nullopt};
    for (auto* tile : _rewardItems) {
        auto entity = tile->SharedEntity();
        note(entity.get());
        tile->Hide();
        // The purchase feedback flies nothing yet: the reward is given at once.
        if (entity) entity->Give(&placement, nullptr);
    }
    Wendax::Analytics::AnalyticsHelper::TrackLiveopsRoomRewardClaimed(contest->AnalyticsEvent(), claimed);
    if (xp) {
        xp->Hide();
        // Given after the other rewards and, unlike them, without a placement for analytics.
        if (auto entity = xp->SharedEntity()) entity->Give(nullptr, nullptr);
    }
    if (const auto& manager = LiveOpsManager::Instance()) manager->UserRewardReceived(*contest);
    // Saved after the rewards are given and the manager has been told, so both are behind the same
    // save.
    GameSaveData::SaveMoment();
    InternalClose();
}

void LeaderboardScreen::InternalClose() { Close(std::any{}); }

// Fades out the rewards, then the board, then closes the base screen and opens the result screen.
// Each step is the callback of the one before, and a missing animation passes straight to the next
// step.
void LeaderboardScreen::Close(const std::any& result) {
    // Closing takes several animations, during which a further call must not start the chain
    // again.
    if (_closing) return;
    _closing = true;
    ClosingStarted();
    // No further click on the buttons or rows arrives while the animations run.
    _subscriptions.clear();
    StopRowsPictures();
    // Contest values are copied out now, because closeScreen may run when the screen no longer
    // exists.
    const auto xp = _parameters.LiveOpsEvent ? _parameters.LiveOpsEvent->RewardXp : 0;
    const auto place = _userPlace + 1;
    const bool showResult = _parameters.LiveOpsEvent && _localUserLeaderboardRow;
    Platform::ObjectRef<LeaderboardScreen> self(this);
    auto closeScreen = [self, result, xp, place, showResult] {
        // Calls the base class directly. The override would return at once, since _closing is
        // already set.
        if (auto* screen = self.Get()) screen->UIScreen::Close(result);
        // False when the screen opened without a contest or the player had no row. Then it just
        // closes.
        if (!showResult) return;
        if (auto* game = GameManager::Instance())
            if (auto* progress = game->Progress()) progress->LevelUpIfNeeded();
        ResultScreenInput input;
        input.AvailableStages = std::set<ResultScreenStageType>{ResultScreenStageType::Progress};
        // This place counts from one: a _userPlace of 2 becomes 3 and still adds the cup stage,
        // while 3 becomes 4 and leaves just the progress stage.
        if (place <= 3) input.AvailableStages->insert(ResultScreenStageType::CupReward);
        input.CloseWithTransition = false;
        input.RewardXp = static_cast<float>(xp);
        input.LiveOpsEventPlace = place;
        if (auto* flow = GameFlowLinks::Result()) flow->Open(std::move(input), {});
    };
    auto afterReward = [self, closeScreen] {
        auto* screen = self.Get();
        // If the screen is destroyed during the first fade, the chain ends here and no result
        // screen opens.
        if (!screen) return;
        auto* canvas = screen->GetGameObject().GetComponent<Platform::Canvas>();
        if (auto* hud = GameHudManager::Instance(); hud && canvas) hud->SetProgressPanelOnTopOf(*canvas, false);
        if (const auto& manager = LiveOpsManager::Instance()) manager->CompleteLiveOpsCheckResultsTutorial();
        if (auto* animation = screen->_leaderboardAnimation.Get()) animation->AnimateOut(0, closeScreen);
        else closeScreen();
    };
    if (auto* animation = _rewardAnimation.Get()) animation->AnimateOut(0, afterReward);
    else afterReward();
}

void LeaderboardScreen::OnDestroy() {
    // Stops the tweens that carry this screen as their id, whose callbacks work on its parts.
    Platform::Tweening::Tweens::Kill(this);
    // Ends the leaderboard and climb coroutines, which run under this token.
    _life->Cancel();
    // Still set if the screen is destroyed while a batch is current. After a regular Close,
    // StopRowsPictures has already reset it.
    if (_pictures) {
        _pictures->Cancel();
        if (auto* room = RoomScreenshot::Instance()) room->UnloadRoom();
    }
    UIScreen::OnDestroy();
}

// --- content ---

void LeaderboardScreenContent::Register() {
    Wendax::ScreenDocument::RegisterScene(LeaderboardScreen::SceneName, "assets/Local/LeaderboardScreen.json", BuildLeaderboardScreen);
}

// Adds the components to the elements of the scene document and fills in the references that the
// screen and its row template work with. The nesting matters: the whole "Leaderboard" branch fades
// and is switched off as one, and so does "Reward".
void LeaderboardScreenContent::BuildLeaderboardScreen(Platform::GameObject& root) {
    auto& screen = root.AddComponent<LeaderboardScreen>();
    ContentParts::ScreenRoot(root);
    const ContentParts::Elements parts(
        root, LeaderboardScreen::SceneName,
        {"Background", "Leaderboard", "Leaderboard/Preview", "Leaderboard/Preview/Picture", "Leaderboard/Preview/Loading",
         "Leaderboard/Preview/Rating", "Leaderboard/Preview/Place", "Leaderboard/Preview/Name", "Leaderboard/Preview/Avatar",
         "Leaderboard/UserRow", "Leaderboard/ListLoading", "Leaderboard/List", "Leaderboard/List/Content", "Leaderboard/Avatars",
         "Leaderboard/ContinueButton", "Leaderboard/RowTemplate", "Leaderboard/RowTemplate/Loading", "Leaderboard/RowTemplate/Picture",
         "Leaderboard/RowTemplate/Avatar", "Leaderboard/RowTemplate/Medal", "Leaderboard/RowTemplate/Place",
         "Leaderboard/RowTemplate/Name", "Leaderboard/RowTemplate/Rating", "Leaderboard/RowTemplate/Debug", "Reward",
         "Reward/Rewards", "Reward/RewardTemplate", "Reward/ClaimButton", "Reward/Feedback", "GoodJob"});
    // Leaves the references empty if an element is missing. A path used below has to be in the
    // list above as well.
    if (!parts.Complete()) return;
    ContentParts::Shade(parts["Background"], 0.9f);
    // Gives an object a canvas group and the element that animates it. The board and the reward
    // panel use it, and the screen drives them through AnimateIn and AnimateOut.
    const auto faded = [](Platform::GameObject& object) -> Wendax::UI::UIBaseAnimatedElement& {
        auto& group = object.AddComponent<Platform::CanvasGroup>();
        auto& element = object.AddComponent<Wendax::UI::UICanvasGroupAnimatedElement>();
        element.SetCanvasGroup(&group);
        return element;
    };
    auto& board = parts["Leaderboard"];
    ContentParts::Stretch(board);
    screen._leaderBoardState = &Wendax::ScreenDocument::Rect(board);
    screen._leaderboardAnimation = &faded(board);

    ContentParts::Place(parts["Leaderboard/Preview"], {0, 520}, {900, 700});
    ContentParts::Place(parts["Leaderboard/Preview/Picture"], {0, 40}, {620, 620});
    screen._userLevelView = &parts["Leaderboard/Preview/Picture"].AddComponent<Wendax::UI::RoundedRectImage>();
    ContentParts::Place(parts["Leaderboard/Preview/Loading"], {0, 40}, {160, 160});
    screen._mainViewLoadingContainer = &Wendax::ScreenDocument::Rect(parts["Leaderboard/Preview/Loading"]);
    // The row of place, name and rating below the picture, the avatar beside its corner: all only shown.
    ContentParts::Place(parts["Leaderboard/Preview/Rating"], {330, -320}, {200, 80});
    screen._voteTextRating.push_back(&parts["Leaderboard/Preview/Rating"].AddComponent<Platform::Text>());
    screen._voteTextRating.back()->SetRaycastTarget(false);
    ContentParts::Place(parts["Leaderboard/Preview/Place"], {-330, -320}, {160, 80});
    screen._placeText = &parts["Leaderboard/Preview/Place"].AddComponent<Platform::Text>();
    screen._placeText->SetRaycastTarget(false);
    ContentParts::Place(parts["Leaderboard/Preview/Name"], {0, -320}, {400, 80});
    screen._userName = &parts["Leaderboard/Preview/Name"].AddComponent<Platform::Text>();
    screen._userName->SetRaycastTarget(false);
    ContentParts::Place(parts["Leaderboard/Preview/Avatar"], {-385, 300}, {120, 120});
    screen._userAvatarImage = &parts["Leaderboard/Preview/Avatar"].AddComponent<Wendax::UI::RoundedRectImage>();
    screen._userAvatarImage->SetRaycastTarget(false);

    ContentParts::Place(parts["Leaderboard/UserRow"], {0, -860}, {900, LeaderboardScreen::RowHeight});
    screen._userRowRoot = &Wendax::ScreenDocument::Rect(parts["Leaderboard/UserRow"]);
    ContentParts::Place(parts["Leaderboard/ListLoading"], {0, -300}, {160, 160});
    screen._leaderboardLoadingContainer = &Wendax::ScreenDocument::Rect(parts["Leaderboard/ListLoading"]);
    ContentParts::Place(parts["Leaderboard/List"], {0, -380}, {900, 900});
    auto& scroll = parts["Leaderboard/List"].AddComponent<Platform::ScrollRect>();
    auto& content = parts["Leaderboard/List/Content"];
    // Ten row heights tall. With ten rows the player's row starts at -9 row heights, the last slot
    // within it.
    ContentParts::Place(content, {0, 0}, {900, 10 * LeaderboardScreen::RowHeight});
    scroll.SetContent(&Wendax::ScreenDocument::Rect(content));
    screen._scrollRect = &scroll;
    screen._scrollViewContentRoot = &Wendax::ScreenDocument::Rect(content);
    auto& layout = content.AddComponent<Platform::VerticalLayoutGroup>();
    // Rows keep their own height instead of being stretched over the content.
    layout.ChildForceExpandHeight = false;
    screen._verticalLayoutGroup = &layout;
    Wendax::ScreenDocument::Rect(parts["Leaderboard/Avatars"]);
    auto& avatars = parts["Leaderboard/Avatars"].AddComponent<Platform::CanvasGroup>();
    // Invisible until ShowRowWithAnimation fades it in after the climb.
    avatars.SetAlpha(0);
    screen._viewAvatarGroup = &avatars;
    ContentParts::Place(parts["Leaderboard/ContinueButton"], {0, -880}, {480, 150});
    screen._continueButton = &ContentParts::Button(parts["Leaderboard/ContinueButton"], "continue_key");

    auto& rowObject = parts["Leaderboard/RowTemplate"];
    ContentParts::Place(rowObject, {0, 0}, {900, LeaderboardScreen::RowHeight});
    auto& row = rowObject.AddComponent<LeaderboardRow>();
    row._background = &rowObject.AddComponent<Wendax::UI::RoundedRectImage>();
    row._canvasGroup = &rowObject.AddComponent<Platform::CanvasGroup>();
    row._button = &rowObject.AddComponent<Wendax::UI::WenButton>();
    row._flareFx = &rowObject.AddComponent<Wendax::UI::UIFlareFx>();
    const auto placed = [&](const char* path, Platform::Vector2 at, Platform::Vector2 size) -> Platform::GameObject& {
        auto& object = parts[path];
        ContentParts::Place(object, at, size);
        return object;
    };
    // Loading sign and picture share one spot, as do medal and place number further down, of which
    // SetPlace shows one at a time.
    row._loading = &placed("Leaderboard/RowTemplate/Loading", {-340, 0}, {80, 80});
    row._userLevelView = &placed("Leaderboard/RowTemplate/Picture", {-340, 0}, {160, 160}).AddComponent<Platform::Image>();
    row._userAvatarImage = &placed("Leaderboard/RowTemplate/Avatar", {-160, 0}, {110, 110}).AddComponent<Platform::Image>();
    row._placeImage = &placed("Leaderboard/RowTemplate/Medal", {360, 0}, {110, 110}).AddComponent<Platform::Image>();
    row._placeText = &placed("Leaderboard/RowTemplate/Place", {360, 0}, {110, 110}).AddComponent<Platform::Text>();
    row._userName = &placed("Leaderboard/RowTemplate/Name", {30, 30}, {300, 60}).AddComponent<Platform::Text>();
    row._voteTextRating = &placed("Leaderboard/RowTemplate/Rating", {30, -30}, {300, 60}).AddComponent<Platform::Text>();
    row._debugInfo = &placed("Leaderboard/RowTemplate/Debug", {200, -60}, {300, 40}).AddComponent<Platform::Text>();
    // A row is a card with dark texts; the player's own is the main colour with white ones.
    row._background->SetColor(Wendax::UI::UiColours::Card);
    // Kept on the row rather than applied: SetCurrentUser paints it on the player's copy.
    row._currentUserBackgroundColor = Wendax::UI::UiColours::Primary;
    for (auto* text : {row._placeText.Get(), row._userName.Get(), row._voteTextRating.Get(), row._debugInfo.Get()}) {
        text->SetColor(Wendax::UI::UiColours::Ink);
        // Texts and images that take no pointer hits let clicks through to the card, so the whole
        // row works as a button.
        text->SetRaycastTarget(false);
    }
    for (auto* image : {row._userLevelView.Get(), row._userAvatarImage.Get(), row._placeImage.Get()}) image->SetRaycastTarget(false);
    // In the order of the places: SetPlace uses the zero-based place as the index.
    row._placeImages = {std::make_shared<Platform::Sprite>("medal_1"), std::make_shared<Platform::Sprite>("medal_2"),
                        std::make_shared<Platform::Sprite>("medal_3")};
    // InitializeRows switches this row off and copies it for the entries of the leaderboard.
    screen._leaderboardRowTemplate = &row;

    auto& reward = parts["Reward"];
    ContentParts::Stretch(reward);
    screen._rewardState = &Wendax::ScreenDocument::Rect(reward);
    screen._rewardAnimation = &faded(reward);
    ContentParts::Place(parts["Reward/Rewards"], {0, 100}, {900, 400});
    screen._rewardRoot = &Wendax::ScreenDocument::Rect(parts["Reward/Rewards"]);
    parts["Reward/Rewards"].AddComponent<Platform::HorizontalLayoutGroup>().Spacing = 40;
    // Serves as a pattern as well: OnLoaded hides it and has the actual tiles created from it
    // under "Reward/Rewards".
    screen._rewardTemplate = &LiveopsRewardItems::Build(parts["Reward/RewardTemplate"]);
    ContentParts::Place(parts["Reward/ClaimButton"], {0, -500}, {480, 150});
    screen._claimButton = &ContentParts::Button(parts["Reward/ClaimButton"], "claim_key");
    screen._productFeedbackHandler = &parts["Reward/Feedback"].AddComponent<StoreProductPurchaseFeedbackHandler>();
    ContentParts::Stretch(parts["GoodJob"]);
    screen._goodJobHandler = &parts["GoodJob"].AddComponent<Wendax::UI::GoodJobHandler>();
}

}  // namespace Game
