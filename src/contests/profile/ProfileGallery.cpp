/*
 * Shows the player's contest records as a grid of picture cells, with a full-size preview and a
 * popup for taps on locked cells. The controller clones one template cell enough times to fill the
 * viewport and hold the records, then a coroutine loads the pictures in order and unlocks the cell
 * of each record. Records without a loadable picture are gathered and requested together from the
 * server, after which their cells are refreshed one by one. Cells raise their taps to the
 * controller, which decides between popup and preview. Coroutines and callbacks hold object
 * references instead of raw pointers and look the object up again when they resume, because the
 * screen may be gone by then.
 */
#include "contests/profile/ProfileGallery.h"

#include <algorithm>
#include <cmath>

#include "contests/liveops/LiveOpsManager.h"
#include "contests/rooms/UserDesignScreenshots.h"
#include "platform/culture/CultureCatalog.h"
#include "platform/culture/NumberFormatter.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/tween/Tweens.h"
#include "services/localization/LocalizationService.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "app/TaskExtensions.h"

namespace Game {

namespace {

using Platform::Tweening::Tweens;

// Cell parts are optional: a reference that resolves to nothing is skipped.
void SetCellPartActive(const Platform::ObjectRef<Platform::GameObject>& object, bool active) {
    if (auto* found = object.Get()) found->SetActive(active);
}

// Until the localization service is ready the key itself is shown.
std::string PlaceText(const std::string& key) {
    auto& localization = Wendax::Localization::LocalizationService::Instance();
    return localization.IsReady() ? localization.GetLocalizedString(key) : key;
}

// One function-local static shared by all galleries. While it is empty, LoadPreviewFromServer
// falls back to ContestManagerPictures.
ProfileGalleryController::ServerPictures& ServerPicturesSlot() {
    static ProfileGalleryController::ServerPictures pictures;
    return pictures;
}

// Without a contest manager this ends at once with false. LoadPreviewFromServer does not read the
// result: it refreshes its cells either way.
Platform::Task<bool> ContestManagerPictures(std::vector<std::string> designIds) {
    const auto& manager = LiveOpsManager::Instance();
    if (!manager) co_return false;
    auto making = manager->CreateScreenshotsFromServerData(std::move(designIds));
    co_return co_await std::move(making);
}

/// The save's record of that design now (its picture may have been made since), else the copy.
std::optional<UserDesignScreenshotData> CurrentScreenshot(const LiveOpsCompletedEventData& record) {
    // The first saved record with the same DesignServerID wins, even when its Screenshot is empty;
    // UpdatePreview then hides the cell.
    if (const auto* save = GameSaveData::Instance())
        for (const auto& saved : save->LiveOps.CompletedEvents())
            if (saved.DesignServerID == record.DesignServerID) return saved.Screenshot;
    return record.Screenshot;
}

}  // namespace

// --- cell ---

ProfileGalleryItem::ProfileGalleryItem(const ProfileGalleryItem& other)
    : Component(other),
      _previewImage(other._previewImage),
      _cupImage(other._cupImage),
      _ratingContainer(other._ratingContainer),
      _cupAndPlaceContainer(other._cupAndPlaceContainer),
      _lockMarker(other._lockMarker),
      _loadingMarker(other._loadingMarker),
      _ratingText(other._ratingText),
      _placeText(other._placeText),
      _button(other._button),
      _cupSprites(other._cupSprites),
      _cupColors(other._cupColors),
      _placesTextsKeys(other._placesTextsKeys) {}

// The copy constructor takes over the template's references, and this step points them at the
// clone's own parts. A new reference field has to be added in both places, or clones lose it or
// keep driving the template's part.
void ProfileGalleryItem::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_previewImage);
    remap.Remap(_cupImage);
    remap.Remap(_ratingContainer);
    remap.Remap(_cupAndPlaceContainer);
    remap.Remap(_lockMarker);
    remap.Remap(_loadingMarker);
    remap.Remap(_ratingText);
    remap.Remap(_placeText);
    remap.Remap(_button);
}

// The button's click is passed on as the cell's own event, with the cell as argument. The cell
// starts locked and stays so until Initialize, so cells beyond the last record keep their lock
// marker.
void ProfileGalleryItem::Awake() {
    if (auto* button = _button.Get()) {
        Platform::ObjectRef<ProfileGalleryItem> self(this);
        _click = button->OnClick().Subscribe([self] {
            if (auto* me = self.Get()) me->_clicked.Raise(*me);
        });
    }
    SetLocked(true);
}

void ProfileGalleryItem::Initialize(std::optional<UserDesignScreenshotData> screenshot,
                                    std::shared_ptr<const Platform::Sprite> sprite, float rating, std::int32_t place,
                                    bool isCompleted) {
    _screenshot = std::move(screenshot);
    // This test has to come before the sprite is moved away on the next line. With no sprite the
    // cell shows its loading marker and ignores taps until UpdatePreview succeeds.
    if (!sprite) SetLoading(true);
    ShowSprite(std::move(sprite));
    // Two decimals in the invariant culture, so 4.5 reads "4.50" whatever the device's language.
    if (auto* text = _ratingText.Get())
        text->SetText(Platform::NumberFormatter::FormatSingle(rating, "F2", Platform::CultureCatalog::InvariantCulture().Data()));
    // For a contest that is not completed, the rating container, cup and place are left as the
    // template has them.
    if (isCompleted) {
        SetCellPartActive(_ratingContainer, true);
        // Places count from 1; a place below 1 shows as one past the lists: no cup, white, no text.
        const bool listed = place >= 1;
        // Place 1 maps to index 0. The sprite, colour and text lists are each checked against
        // their own length, so with three sprites and five texts, place 4 has its cup container
        // hidden while its text is still set.
        const auto at = static_cast<std::size_t>(listed ? place - 1 : 0);
        SetCellPartActive(_cupAndPlaceContainer, listed && at < _cupSprites.size());
        if (auto* cup = _cupImage.Get())
            cup->SetSprite(listed && at < _cupSprites.size() ? std::make_shared<Platform::Sprite>(_cupSprites[at]) : nullptr);
        if (auto* text = _placeText.Get()) {
            text->SetColor(listed && at < _cupColors.size() ? _cupColors[at] : Platform::Color{1, 1, 1, 1});
            // A key that is empty or only spaces and tabs is shown as it stands, without a lookup.
            text->SetText(listed && at < _placesTextsKeys.size()
                              ? (_placesTextsKeys[at].find_first_not_of(" \t") == std::string::npos ? _placesTextsKeys[at]
                                                                                                     : PlaceText(_placesTextsKeys[at]))
                              : std::string());
        }
    }
    SetLocked(false);
}

// Second attempt for a cell whose picture was missing. If there is still no screenshot, or it does
// not load, the whole cell is hidden instead of showing the loading marker forever.
Platform::Task<void> ProfileGalleryItem::UpdatePreview(std::optional<UserDesignScreenshotData> screenshot) {
    Platform::ObjectRef<ProfileGalleryItem> self(this);
    if (!screenshot) {
        GetGameObject().SetActive(false);
        co_return;
    }
    auto load = UserDesignScreenshots::LoadScreenshotAsync(*screenshot, true);
    auto sprite = co_await std::move(load);
    // The cell may have been destroyed during the load, so it is resolved again before use.
    auto* me = self.Get();
    if (!me) co_return;
    if (!sprite) {
        me->GetGameObject().SetActive(false);
        co_return;
    }
    me->ShowSprite(std::move(sprite));
    // Stored so that a tap opens the full version of the picture now shown; only then does
    // SetLoading make the button usable.
    me->_screenshot = std::move(screenshot);
    me->SetLoading(false);
}

void ProfileGalleryItem::SetLoading(bool on) {
    SetCellPartActive(_loadingMarker, on);
    if (auto* button = _button.Get()) button->SetInteractable(!on);
}

// Locking leaves the button enabled on purpose of the flow: the tap must still reach the
// controller, which answers it with the locked popup.
void ProfileGalleryItem::SetLocked(bool locked) {
    _isLocked = locked;
    SetCellPartActive(_lockMarker, locked);
}

// Only the image is emptied. The screenshot record stays, so a tap can still load the full
// picture.
void ProfileGalleryItem::ReleasePreview() { ShowSprite(nullptr); }

void ProfileGalleryItem::ShowSprite(std::shared_ptr<const Platform::Sprite> sprite) {
    if (auto* image = _previewImage.Get()) image->SetSprite(std::move(sprite));
}

// --- full picture ---

Platform::GameObject& ProfileGalleryPreviewHandler::View() {
    // Without a separate view the handler's own object is what gets shown and hidden.
    auto* view = _view.Get();
    return view ? view->GetGameObject() : GetGameObject();
}

void ProfileGalleryPreviewHandler::Awake() {
    if (auto* button = _closeButton.Get()) {
        Platform::ObjectRef<ProfileGalleryPreviewHandler> self(this);
        _close = button->OnClick().Subscribe([self] {
            if (auto* me = self.Get()) me->Close();
        });
    }
}

void ProfileGalleryPreviewHandler::Show(std::shared_ptr<const Platform::Sprite> sprite) {
    if (auto* image = _image.Get()) image->SetSprite(std::move(sprite));
    auto* view = _view.Get();
    if (view) view->Prepare();
    View().SetActive(true);
    if (view) view->AnimateIn(0, {});
}

// With a view, the object is switched off only when the closing animation calls back, so IsShown
// stays true while it plays. Without one it is switched off at once.
void ProfileGalleryPreviewHandler::Close() {
    auto* view = _view.Get();
    if (!view) {
        View().SetActive(false);
        return;
    }
    Platform::ObjectRef<ProfileGalleryPreviewHandler> self(this);
    view->AnimateOut(0, [self] {
        if (auto* me = self.Get()) me->View().SetActive(false);
    });
}

bool ProfileGalleryPreviewHandler::IsShown() const {
    const auto* view = _view.Get();
    return view ? view->GetGameObject().ActiveSelf() : GetGameObject().ActiveSelf();
}

// --- locked gallery ---

Platform::GameObject& ProfileLockedGalleryPopup::View() {
    auto* view = _view.Get();
    return view ? *view : GetGameObject();
}

void ProfileLockedGalleryPopup::Awake() {
    if (auto* button = _closeButton.Get()) {
        Platform::ObjectRef<ProfileLockedGalleryPopup> self(this);
        _close = button->OnClick().Subscribe([self] {
            if (auto* me = self.Get()) me->Hide();
        });
    }
}

// Killing the tweens under this id first drops the hide still pending from an earlier Show, so a
// repeated tap restarts the full ShowSeconds.
void ProfileLockedGalleryPopup::Show() {
    Tweens::Kill(this);
    View().SetActive(true);
    if (auto* animation = _animation.Get()) {
        animation->Prepare();
        animation->AnimateIn(0, {});
    }
    Platform::ObjectRef<ProfileLockedGalleryPopup> self(this);
    // SetId(this) is what lets the Kill(this) calls in Show, Hide, OnDisable and OnDestroy find
    // this timer.
    Tweens::DelayedCall(ShowSeconds, [self] {
        if (auto* me = self.Get()) me->Hide();
    }).SetId(this);
}

// Reached from the close button or the timer. The timer is killed first, so closing by hand is not
// followed by a second Hide.
void ProfileLockedGalleryPopup::Hide() {
    Tweens::Kill(this);
    auto* animation = _animation.Get();
    if (!animation) {
        View().SetActive(false);
        return;
    }
    Platform::ObjectRef<ProfileLockedGalleryPopup> self(this);
    animation->AnimateOut(0, [self] {
        if (auto* me = self.Get()) me->View().SetActive(false);
    });
}

bool ProfileLockedGalleryPopup::IsShown() const {
    const auto* view = _view.Get();
    return view ? view->ActiveSelf() : GetGameObject().ActiveSelf();
}

// Stops both the pending hide and the tweens registered under the animation.
void ProfileLockedGalleryPopup::OnDisable() {
    Tweens::Kill(this);
    if (auto* animation = _animation.Get()) Tweens::Kill(animation);
}

void ProfileLockedGalleryPopup::OnDestroy() { Tweens::Kill(this); }

// --- gallery ---

void ProfileGalleryController::SetServerPictures(ServerPictures pictures) { ServerPicturesSlot() = std::move(pictures); }

// Returns whole rows that fill the viewport and hold the records. With a 1000 x 800 viewport, 300
// x 300 cells, spacing 20 and no padding: floor(1020 / 320) = 3 columns, ceil(820 / 320) = 3 rows,
// 9 cells. Ten records raise that to 3 * ((10 + 2) / 3) = 12.
std::int32_t ProfileGalleryController::CellsCount(Platform::Vector2 viewport, const Platform::GridLayoutGroup& grid,
                                                   std::int32_t records) {
    const auto cell = grid.CellSize;
    const auto spacing = grid.Spacing;
    const float across = spacing.x + cell.x;
    const float down = spacing.y + cell.y;
    // A viewport narrower than one cell (or a cell of no size) still shows one column.
    const auto columns = std::max<std::int32_t>(1, across > 0 ? static_cast<std::int32_t>(std::floor((viewport.x + spacing.x) / across)) : 1);
    // One spacing is added because n rows have only n - 1 gaps between them; the width is treated
    // the same way.
    const float height = viewport.y - static_cast<float>(grid.Padding.top) - static_cast<float>(grid.Padding.bottom) + spacing.y;
    // Rounded up, so a row that is only partly visible is filled too, whereas columns are rounded
    // down to those that fit.
    const auto rows = std::max<std::int32_t>(0, down > 0 ? static_cast<std::int32_t>(std::ceil(height / down)) : 0);
    auto cells = columns * rows;
    if (cells < records) cells = columns * ((records + columns - 1) / columns);
    return cells;
}

void ProfileGalleryController::Initialize(std::vector<LiveOpsCompletedEventData> records) {
    _records = std::move(records);
    _loaded = false;
    auto* templateItem = _itemTemplate.Get();
    auto* content = _content.Get();
    const auto* grid = _grid.Get();
    if (!templateItem || !content || !grid) {
        // With no template, content or grid there is nothing to build, and the gallery counts as
        // loaded straight away.
        _loaded = true;
        return;
    }
    templateItem->GetGameObject().SetActive(false);
    const auto* viewport = _viewport.Get();
    // Without a viewport the size is zero, which gives one column, and the number of records then
    // largely decides the count.
    const auto size = viewport ? Platform::Vector2{viewport->GetRect().width, viewport->GetRect().height} : Platform::Vector2{};
    const auto cells = CellsCount(size, *grid, static_cast<std::int32_t>(_records.size()));
    Platform::ObjectRef<ProfileGalleryController> self(this);
    for (std::int32_t i = 0; i < cells; ++i) {
        auto& item = Platform::Object::Instantiate(*templateItem, &content->GetTransform());
        item.GetGameObject().SetActive(true);
        // Subscriptions are kept in _clicks, which OnDestroy clears.
        _clicks.push_back(item.Clicked().Subscribe([self](ProfileGalleryItem& clicked) {
            if (auto* me = self.Get()) me->GalleryItem_Clicked(clicked);
        }));
        _items.push_back(&item);
    }
    // The grid lays the new cells out in rows; without it they would all stand on one spot.
    Platform::LayoutRebuilder::MarkLayoutForRebuild(*content);
    // Runs on without being awaited; _loaded turns true when it has gone through the records and
    // the server's pictures.
    Vornis::Threading::TaskExtensions::Forget(LoadItems());
}

// Cell i belongs to record i, and CellsCount never returns fewer cells than records, which keeps
// the indexing into _items in range. Pictures load one after another, so cells unlock from the
// first on.
Platform::Task<void> ProfileGalleryController::LoadItems() {
    Platform::ObjectRef<ProfileGalleryController> self(this);
    std::vector<std::pair<Platform::ObjectRef<ProfileGalleryItem>, std::size_t>> missing;
    for (std::size_t i = 0; i < _records.size(); ++i) {
        const auto& record = self->_records[i];
        std::shared_ptr<Platform::Sprite> sprite;
        if (record.Screenshot) {
            auto load = UserDesignScreenshots::LoadScreenshotAsync(*record.Screenshot, true);
            sprite = co_await std::move(load);
        }
        auto* me = self.Get();
        if (!me || me->_destroyed) co_return;
        auto* item = me->_items[i];
        if (!sprite) missing.emplace_back(Platform::ObjectRef<ProfileGalleryItem>(item), i);
        // Read again through the re-checked controller, not through the reference taken before the
        // wait.
        const auto& current = me->_records[i];
        item->Initialize(current.Screenshot, std::move(sprite), current.Rating, current.Place, current.IsCompleted());
    }
    // The missing pictures go to the server in one request after the loop, so they do not hold up
    // those that loaded.
    if (!missing.empty()) {
        auto fromServer = self->LoadPreviewFromServer(std::move(missing));
        co_await std::move(fromServer);
    }
    if (auto* me = self.Get()) me->_loaded = true;
}

Platform::Task<void> ProfileGalleryController::LoadPreviewFromServer(std::vector<std::pair<Platform::ObjectRef<ProfileGalleryItem>, std::size_t>> missing) {
    Platform::ObjectRef<ProfileGalleryController> self(this);
    std::vector<std::string> ids;
    // The ids are collected before the first wait, while the records are certain to be there.
    for (const auto& [item, index] : missing) ids.push_back(_records[index].DesignServerID);
    const auto& pictures = ServerPicturesSlot();
    Platform::Task<bool> making = pictures ? pictures(std::move(ids)) : ContestManagerPictures(std::move(ids));
    co_await std::move(making);
    for (const auto& [item, index] : missing) {
        // Checked on every pass, since each UpdatePreview is another wait during which the gallery
        // can close.
        auto* me = self.Get();
        if (!me || me->_destroyed) co_return;
        auto* cell = item.Get();
        if (!cell) continue;
        // Looks the screenshot up in the save again, because _records was copied before the server
        // made the pictures.
        auto update = cell->UpdatePreview(CurrentScreenshot(me->_records[index]));
        co_await std::move(update);
    }
}

void ProfileGalleryController::GalleryItem_Clicked(ProfileGalleryItem& item) {
    if (item.IsLocked()) {
        if (auto* popup = _lockedPopup.Get()) popup->Show();
        return;
    }
    // An unlocked cell without a screenshot ignores the tap.
    if (const auto& screenshot = item.Screenshot()) Vornis::Threading::TaskExtensions::Forget(ShowFullPicture(*screenshot));
}

// Takes the screenshot by value, so the load does not depend on the tapped cell staying alive. The
// load passes false where the cells' previews pass true.
Platform::Task<void> ProfileGalleryController::ShowFullPicture(UserDesignScreenshotData screenshot) {
    Platform::ObjectRef<ProfileGalleryController> self(this);
    auto load = UserDesignScreenshots::LoadScreenshotAsync(std::move(screenshot), false);
    auto sprite = co_await std::move(load);
    auto* me = self.Get();
    if (!me || me->_destroyed) co_return;
    if (auto* preview = me->_preview.Get()) preview->Show(std::move(sprite));
}

// Empties the cells from the configured index on and leaves earlier ones their pictures. With
// start 12, 20 records and 24 cells, cells 12 to 19 are emptied. A negative index counts as 0, as
// do absent settings.
void ProfileGalleryController::UnloadPreviews() {
    std::int32_t start = 0;
    if (const auto* settings = GameSettings::NullableInstance()) {
        try {
            start = std::max(0, settings->ProfileSettings().GallerySettings().UnloadPreviewsStartIndex());
        } catch (const std::exception&) {
            start = 0;  // without the profile block every picture goes
        }
    }
    for (std::size_t i = static_cast<std::size_t>(start); i < _items.size() && i < _records.size(); ++i) _items[i]->ReleasePreview();
}

// Applies to every cell, including those without a record.
void ProfileGalleryController::AppendLock(bool isLocked) {
    for (auto* item : _items) item->SetLocked(isLocked);
}

// Coroutines that resume later check this flag beside the reference, so they stop even if the
// reference still yields the object.
void ProfileGalleryController::OnDestroy() {
    _destroyed = true;
    _clicks.clear();
}

}  // namespace Game
