/*
 * Shows designs to vote on from data that may still be arriving. A card receives an index into a
 * shared candidate list and a shared picture entry, tries to show both at once, and polls in
 * Update for whichever is not loaded yet, so the code filling them never has to notify the card.
 * Stage changes switch the card's parts on and off and feed the stars from the rating remembered
 * when the candidate was shown. The page dots and the tutorial overlay work independently of the
 * cards.
 */
#include "contests/vote/VoteVariant.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "contests/profile/ProfileHandler.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "state/GameSaveData.h"

namespace Game {

namespace {

template <class T>
void SetActive(const Platform::ObjectRef<T>& part, bool active) {
    if (auto* object = part.Get()) object->GetGameObject().SetActive(active);
}

// Chosen over the template when the reference is to a GameObject itself, which is switched
// directly and not through a component's owner.
void SetActive(const Platform::ObjectRef<Platform::GameObject>& part, bool active) {
    if (auto* object = part.Get()) object->SetActive(active);
}

void SetText(const Platform::ObjectRef<Platform::Text>& text, const std::string& value) {
    if (auto* shown = text.Get()) shown->SetText(value);
}

}  // namespace

// --- the page cache ---

void VoteVariantScreenshotData::SetSprite(std::shared_ptr<Platform::Sprite> sprite) {
    _sprite = std::move(sprite);
    // Loaded means that a sprite was delivered, even a null one, so a card waiting on this entry
    // leaves its loading state either way.
    _isLoaded = true;
}

void VoteVariantScreenshotData::SetData(std::string roomId, std::int32_t designN) {
    _roomId = std::move(roomId);
    _designN = designN;
}

// The room and design number survive; only the picture and the loaded mark go.
void VoteVariantScreenshotData::Dispose() {
    _sprite.reset();
    _isLoaded = false;
}

void VoteVariantPageData::InitializeScreenshotPool(std::int32_t count) {
    // Entries are appended, so the list has to be empty beforehand: two calls with 2 would leave
    // four.
    for (std::int32_t i = 0; i < count; ++i) Screenshots.push_back(std::make_shared<VoteVariantScreenshotData>());
}

void VoteVariantPageData::ClearScreenshots() {
    // Cards hold the same entries through shared pointers, so emptying the list alone would keep
    // the pictures alive. Disposing each entry first releases its sprite whoever still holds the
    // entry.
    for (const auto& entry : Screenshots)
        if (entry) entry->Dispose();
    Screenshots.clear();
    _markedForUnload = false;
}

// The pointer leads into the shared list and dies when that list is refilled, so fetch it again
// for each use and do not store it.
const LiveOpsLeaderboardItem* VoteVariantData::Candidate() const {
    if (!Candidates || Index < 0 || static_cast<std::size_t>(Index) >= Candidates->size()) return nullptr;
    return &(*Candidates)[static_cast<std::size_t>(Index)];
}

// --- stars ---

void RenovationVoteRatingItem::SetProgressImmediate(float progress) {
    // Rounding can leave a full star just short of 1, so an exact comparison would miss it. Near 1
    // the tolerance is about 0.000001: 0.9999995 shows the complete image, 0.999 still a partial
    // fill.
    const float tolerance = std::max(1e-6f * std::max(std::abs(progress), 1.0f), 8 * std::numeric_limits<float>::epsilon());
    const bool complete = std::abs(progress - 1.0f) < tolerance;
    SetActive(_completeImage, complete);
    SetActive(_fillImage, !complete);
    if (!complete)
        if (auto* fill = _fillImage.Get()) fill->SetFillAmount(progress);
}

void RenovationVoteRatingItem::RemapReferences(const Platform::ObjectRemap& remap) {
    StarsProgressItem::RemapReferences(remap);
    remap.Remap(_completeImage);
}

void RenovationVoteRating::Prepare() {
    if (auto* stars = _starsProgress.Get()) stars->Initialize(true);
}

float RenovationVoteRating::ProgressFor(float ratingValue, std::int32_t stars) {
    if (stars <= 0) return 0;
    // A rating of 3.5 over 5 stars gives 0.7; a rating of 6 over 5 is held at 1.
    return std::clamp(ratingValue / static_cast<float>(stars), 0.0f, 1.0f);
}

void RenovationVoteRating::SetRating(float ratingValue) {
    auto* stars = _starsProgress.Get();
    if (!stars) return;
    // The divisor is the number of star items in the row, so Prepare has to come first; with no
    // items the progress is 0.
    stars->SetProgress(ProgressFor(ratingValue, static_cast<std::int32_t>(stars->GetProgressItems().size())));
}

// --- the card ---

VoteVariant::VoteVariant(const VoteVariant& other)
    : Component(other),
      _designImage(other._designImage),
      _designShade(other._designShade),
      _outline(other._outline),
      _selectedMark(other._selectedMark),
      _avatarImage(other._avatarImage),
      _loading(other._loading),
      _avatarContainer(other._avatarContainer),
      _button(other._button),
      _infoButton(other._infoButton),
      _rating(other._rating),
      _ratingText(other._ratingText),
      _nameText(other._nameText),
      _debugText(other._debugText),
      _animation(other._animation),
      _designPreviewAvailable(other._designPreviewAvailable),
      _selectedOutlineColor(other._selectedOutlineColor) {}

// These are the references the copy constructor takes over. A new reference member belongs in both
// places, or a clone loses it or keeps the one copied from its source.
void VoteVariant::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_designImage);
    remap.Remap(_designShade);
    remap.Remap(_outline);
    remap.Remap(_selectedMark);
    remap.Remap(_avatarImage);
    remap.Remap(_loading);
    remap.Remap(_avatarContainer);
    remap.Remap(_button);
    remap.Remap(_infoButton);
    remap.Remap(_rating);
    remap.Remap(_ratingText);
    remap.Remap(_nameText);
    remap.Remap(_debugText);
    remap.Remap(_animation);
}

void VoteVariant::Awake() {
    if (auto* button = _button.Get()) {
        // The handler keeps a reference that it resolves at click time, not a raw pointer, so a
        // click after the card is gone does nothing.
        Platform::ObjectRef<VoteVariant> self(this);
        _click = button->OnClick().Subscribe([self] {
            if (auto* card = self.Get()) card->Select();
        });
    }
}

void VoteVariant::Select() {
    // The disabled button stops only clicks; this check also covers code that calls Select
    // directly.
    if (_isLoading) return;
    Selected.Raise(*this);
}

void VoteVariant::SetIsLoading(bool loading) {
    _isLoading = loading;
    if (auto* button = _button.Get()) button->SetInteractable(!loading);
    if (auto* indicator = _loading.Get()) indicator->SetActive(loading);
}

void VoteVariant::StopWaits() {
    _waitCandidate = false;
    _waitScreenshot = false;
}

// Prepares a card for new data and may be called again on a used one. The order matters: old waits
// end before the data is replaced, and SetStage comes last because it passes the stars the rating
// that TryShowCandidate may just have stored.
void VoteVariant::Initialize(VoteVariantData data, VoteVariantStage stage) {
    StopWaits();
    _data = std::move(data);
    if (auto* animation = _animation.Get()) animation->Prepare();
    if (auto* rating = _rating.Get()) rating->Prepare();
    // Provisional values, since the entry may not know its design yet; TryShowScreenshot reads
    // them again once the picture is there.
    _roomId = _data.Screenshot ? _data.Screenshot->RoomId() : std::string();
    _designN = _data.Screenshot ? _data.Screenshot->DesignN() : 0;
    _isServerDesign = false;
    _serverDesignId.clear();
    _ratingValue = 0;
    _waitCandidate = !TryShowCandidate();
    // Must precede the screenshot attempt, which clears the loading state when the picture is
    // already cached. The other way round, such a card would stay locked.
    SetIsLoading(true);
    _waitScreenshot = !TryShowScreenshot();
    SetStage(_data.IsSelected, stage);
}

bool VoteVariant::TryShowCandidate() {
    const auto* candidate = _data.Candidate();
    // Nothing on the card has changed at this point, so a failed attempt can simply be repeated on
    // the next Update.
    if (!candidate || !candidate->IsLoaded) return false;
    if (auto* avatar = _avatarImage.Get()) avatar->SetSprite(ProfileHandler::Instance().AvatarsController().GetAvatarViewByServerId(candidate->AvatarId));
    SetText(_ratingText, candidate->RatingString());
    _ratingValue = candidate->Rating;
    SetText(_nameText, candidate->Username);
    _serverDesignId = candidate->ServerDesignID;
    _isServerDesign = candidate->IsServerDesign;
    SetText(_debugText, candidate->GetDebugString());
    return true;
}

bool VoteVariant::TryShowScreenshot() {
    const auto& entry = _data.Screenshot;
    if (!entry || !entry->IsLoaded()) return false;
    if (auto* image = _designImage.Get()) image->SetSprite(entry->Sprite());
    // The page's designs are known once its pictures are.
    _roomId = entry->RoomId();
    _designN = entry->DesignN();
    SetIsLoading(false);
    return true;
}

void VoteVariant::Update() {
    // A wait ends at the first success, so later changes to the same candidate or picture are not
    // picked up until Initialize runs again.
    if (_waitCandidate && TryShowCandidate()) _waitCandidate = false;
    if (_waitScreenshot && TryShowScreenshot()) _waitScreenshot = false;
}

// Only Result reveals the designer, rating and shade; Reward and CoolDown hide them just as Select
// does. The outline colour follows the selection in every stage, whereas the selected mark also
// needs Result.
void VoteVariant::SetStage(bool isSelected, VoteVariantStage stage) {
    const bool result = stage == VoteVariantStage::Result;
    _data.IsSelected = isSelected;
    SetActive(_infoButton, stage == VoteVariantStage::Select && _designPreviewAvailable);
    SetActive(_avatarContainer, result);
    SetActive(_rating, result);
    SetActive(_designShade, result);
    SetActive(_nameText, result);
    SetActive(_ratingText, result);
    SetActive(_selectedMark, result && isSelected);
    if (auto* outline = _outline.Get()) outline->SetColor(isSelected ? _selectedOutlineColor : Platform::Color::white);
    if (result)
        if (auto* rating = _rating.Get()) rating->SetRating(_ratingValue);
}

void VoteVariant::AnimateIn() {
    GetGameObject().SetActive(true);
    if (auto* animation = _animation.Get()) animation->AnimateIn(0, {});
}

void VoteVariant::AnimateOut() {
    if (auto* animation = _animation.Get()) animation->AnimateOut(0, {});
}

void VoteVariant::OnDisable() {
    // With the waits ended, a card that is enabled again stays without a picture until Initialize
    // is called.
    StopWaits();
    if (auto* image = _designImage.Get()) image->SetSprite(nullptr);
    Platform::Tweening::Tweens::Kill(this);
}

// --- page dots ---

void VoteSelectorsHandler::Initialize(std::int32_t page) {
    // A separate flag, not an empty list, records the search, so a row without images is not
    // searched again.
    if (!_collected) {
        _collected = true;
        for (auto* image : GetGameObject().GetComponentsInChildren<Platform::Image>(true)) _images.emplace_back(image);
    }
    // A page outside the row, such as -1, leaves every dot inactive.
    for (std::size_t i = 0; i < _images.size(); ++i)
        if (auto* dot = _images[i].Get()) dot->SetColor(static_cast<std::int32_t>(i) == page ? _activeColor : _inactiveColor);
}

// --- the tutorial overlay ---

VotePopupTutorial::VotePopupTutorial(const VotePopupTutorial& other)
    : Component(other),
      _continueButtons(other._continueButtons),
      _animationPlayer(other._animationPlayer),
      _tutorialClip(other._tutorialClip),
      _viewAnimation(other._viewAnimation) {}

void VotePopupTutorial::RemapReferences(const Platform::ObjectRemap& remap) {
    for (auto& button : _continueButtons) remap.Remap(button);
    remap.Remap(_animationPlayer);
    remap.Remap(_viewAnimation);
}

void VotePopupTutorial::ShowTutorialIfNeeded() {
    auto* save = GameSaveData::Instance();
    // The flag is only read here, so the overlay appears again on each call while it stays set.
    if (!save || !save->Tutorials().ShowVoteVariantsTutorial) return;
    GetGameObject().SetActive(true);
    if (auto* animation = _viewAnimation.Get()) {
        animation->Prepare();
        animation->AnimateIn(0, {});
    }
    if (auto* player = _animationPlayer.Get()) player->Play(_tutorialClip, 0);
}

void VotePopupTutorial::Close() { GetGameObject().SetActive(false); }

void VotePopupTutorial::OnEnable() {
    // Dropping earlier subscriptions first keeps one handler per button however often the overlay
    // is enabled.
    _clicks.clear();
    Platform::ObjectRef<VotePopupTutorial> self(this);
    for (const auto& button : _continueButtons)
        if (auto* pressed = button.Get()) _clicks.push_back(pressed->OnClick().Subscribe([self] {
            if (auto* overlay = self.Get()) overlay->Close();
        }));
}

void VotePopupTutorial::OnDisable() { _clicks.clear(); }

}  // namespace Game
