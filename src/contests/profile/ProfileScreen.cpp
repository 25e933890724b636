/*
 * Runs the profile screen: on loading it fills the name field, the gallery and the statistics from
 * the current save and sends the profile-open event. A finished name edit is trimmed, checked and
 * passed to the shared profile handler. The settings button copies a popup template; the popup
 * moves its check mark on each press but stores the avatar only when the choice is confirmed.
 * Button callbacks hold object references and look them up on each call, so one that arrives after
 * its owner is gone does nothing.
 */
#include "contests/profile/ProfileScreen.h"

#include <algorithm>

#include "contests/profile/ProfileHandler.h"
#include "platform/culture/CultureCatalog.h"
#include "platform/culture/NumberFormatter.h"
#include "platform/core/Utf16.h"
#include "platform/culture/UnicodeCategory.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSaveData.h"
#include "ui/screens/BackButtonPressedEventArgs.h"

namespace Game {

namespace {

using Platform::Tweening::Tweens;

// The invariant culture keeps the decimal point a dot whatever the device's language.
std::string InvariantNumber(float value, const char* format) {
    return Platform::NumberFormatter::FormatSingle(value, format, Platform::CultureCatalog::InvariantCulture().Data());
}

void SetStatisticText(const Platform::ObjectRef<Platform::Text>& text, const std::string& value) {
    if (auto* shown = text.Get()) shown->SetText(value);
}

void SetAvatarPartActive(const Platform::ObjectRef<Platform::GameObject>& object, bool active) {
    if (auto* found = object.Get()) found->SetActive(active);
}

bool IsNameWhiteSpace(char16_t unit) {
    // Tab, line feed and the other units tested here are control characters in Unicode, so the
    // separator categories below would miss them.
    if ((unit >= 0x09 && unit <= 0x0D) || unit == 0x85) return true;
    const auto category = Platform::GetUnicodeCategory(unit);
    return category == Platform::UnicodeCategory::SpaceSeparator || category == Platform::UnicodeCategory::LineSeparator ||
           category == Platform::UnicodeCategory::ParagraphSeparator;
}

}  // namespace

// --- analytics record ---

void ProfileAnalyticsData::Count(const std::vector<LiveOpsCompletedEventData>& records) {
    // Call once on a fresh record: the sum starts at zero here, while the counters go on from
    // their present values. Completed ratings 5, 4 and 3 with places 1, 3 and 4 give a best of 5,
    // an average of 4, three designs, one first place, two wins and one five-hearts.
    float sum = 0;
    for (const auto& record : records) {
        if (!record.IsCompleted()) continue;
        // The first completed record sets the best value outright, so the field's earlier value
        // never takes part.
        best_rated_value = designs_count == 0 ? record.Rating : std::max(best_rated_value, record.Rating);
        sum += record.Rating;
        ++designs_count;
        if (record.Place == 1) ++first_places_count;
        if (record.Place < 4) ++wins_count;
        // Only a rating of exactly 5 counts; 4.99 does not.
        if (record.Rating == 5.0f) ++five_hearts_count;
    }
    // Without completed contests the average is 0 rather than a division by zero.
    average_rating = designs_count > 0 ? sum / static_cast<float>(designs_count) : 0.0f;
}

Platform::JsonValue ProfileAnalyticsData::ToJson() const {
    return Platform::JsonValue{{"best_rated_value", best_rated_value}, {"average_rating", average_rating},
                               {"designs_count", designs_count},       {"first_places_count", first_places_count},
                               {"wins_count", wins_count},             {"five_hearts_count", five_hearts_count},
                               {"avatar", avatar},                     {"name", name}};
}

// --- name field ---

bool ProfileNameInputField::Accepts(char16_t unit) {
    // The filter judges one UTF-16 unit at a time, so a character outside the basic plane, as many
    // emoji are, arrives as two units of the Surrogate category.
    static const Platform::UnicodeCategoryFilter filter{Platform::UnicodeCategory::NonSpacingMark, Platform::UnicodeCategory::Surrogate,
                                                        Platform::UnicodeCategory::ModifierSymbol, Platform::UnicodeCategory::OtherSymbol};
    return filter.Accepts(unit);
}

// Trims white space at both ends and keeps it inside. For two spaces, "Ann" and one space, first
// is 2 and last is 5, so a length of 3 is compared with MinimumLength. The length is in UTF-16
// units, not in bytes of the UTF-8 text.
std::optional<std::string> ProfileNameInputField::ValidName(const std::string& text) {
    auto units = Platform::Utf16FromUtf8(text);
    const auto first = std::find_if_not(units.begin(), units.end(), IsNameWhiteSpace);
    const auto last = std::find_if_not(units.rbegin(), units.rend(), IsNameWhiteSpace).base();
    // In a text of white space alone first is the end and last the beginning, and in an empty text
    // they are equal. Both must leave here, before first is dereferenced below.
    if (first >= last || static_cast<std::size_t>(last - first) < MinimumLength) return std::nullopt;
    return Platform::Utf8FromUtf16(std::u16string_view(&*first, static_cast<std::size_t>(last - first)));
}

void ProfileNameInputField::Awake() {
    Platform::ObjectRef<ProfileNameInputField> self(this);
    if (auto* field = _inputField.Get()) {
        field->OnValidateInput = [](const std::u16string&, std::size_t, char16_t unit) -> char16_t { return Accepts(unit) ? unit : 0; };
        _subscriptions.push_back(field->OnEndEdit().Subscribe([self](const std::string& text) {
            if (auto* me = self.Get()) me->EndEdit(text);
        }));
    }
    if (auto* button = _editButton.Get())
        _subscriptions.push_back(button->OnClick().Subscribe([self] {
            if (auto* me = self.Get()) me->EditButton_Clicked();
        }));
}

void ProfileNameInputField::Initialize(const std::string& name) {
    // An empty name leaves _lastValidName empty, which OnDestroy takes as nothing to store.
    if (name.empty()) return;
    _lastValidName = name;
    if (auto* field = _inputField.Get()) field->SetText(name);
}

void ProfileNameInputField::EndEdit(const std::string& text) {
    const auto name = ValidName(text);
    auto* field = _inputField.Get();
    if (!name) {
        // A refused name is replaced in the field by the last valid one, and the save is not
        // touched.
        if (field) field->SetText(_lastValidName);
        return;
    }
    if (field) field->SetText(*name);
    // Ending an edit without a real change must stop here, because ChangeName would mark the name
    // as changed, clear the name's badge and send an analytics event. The same name with spaces
    // around it also ends here, shown trimmed.
    if (*name == _lastValidName) return;
    _lastValidName = *name;
    ProfileHandler::Instance().ChangeName(*name);
}

void ProfileNameInputField::EditButton_Clicked() {
    auto* field = _inputField.Get();
    if (field && !field->TakesInput()) field->ActivateInputField();
}

void ProfileNameInputField::OnDestroy() {
    // Unsubscribing first means an end of edit raised from here on is not handled; text typed but
    // not yet ended is dropped.
    _subscriptions.clear();
    if (_lastValidName.empty()) return;
    auto& profile = ProfileHandler::Instance();
    // Stores the last valid name only if the save holds another one. After a normal EndEdit both
    // are equal and nothing is sent twice.
    if (profile.Data() && _lastValidName != profile.UserName()) profile.ChangeName(_lastValidName);
}

// --- avatar item ---

ProfileAvatarItem::ProfileAvatarItem(const ProfileAvatarItem& other)
    : Component(other),
      _rootGraphic(other._rootGraphic),
      _picture(other._picture),
      _checkMark(other._checkMark),
      _lockMarker(other._lockMarker),
      _button(other._button),
      _vipOutlineColor(other._vipOutlineColor) {}

// Covers the five object references the copy constructor takes; a new reference field needs a line
// in both places. The outline colour is a plain value and needs none.
void ProfileAvatarItem::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_rootGraphic);
    remap.Remap(_picture);
    remap.Remap(_checkMark);
    remap.Remap(_lockMarker);
    remap.Remap(_button);
}

void ProfileAvatarItem::Initialize(const std::string& id, std::shared_ptr<const Platform::Sprite> sprite, bool isVip, bool locked) {
    _id = id;
    _isVip = isVip;
    _locked = locked;
    auto* picture = _picture.Get();
    if (picture) picture->SetSprite(std::move(sprite));
    // A VIP avatar is never shown closed, even when locked is true. A closed item hides its
    // picture, shows the lock and cannot be pressed.
    const bool closed = locked && !isVip;
    if (picture) picture->GetGameObject().SetActive(!closed);
    SetAvatarPartActive(_lockMarker, closed);
    if (auto* button = _button.Get()) {
        button->SetInteractable(!closed);
        // Subscribed once, so initializing the item again does not make one press count twice.
        if (!_press) {
            Platform::ObjectRef<ProfileAvatarItem> self(this);
            _press = button->OnClick().Subscribe([self] {
                if (auto* me = self.Get()) me->Select();
            });
        }
    }
    if (isVip)
        if (auto* root = _rootGraphic.Get()) root->SetColor(_vipOutlineColor);
    // The check mark is set here because SetMarked returns early when nothing changes, so a mark
    // left active in the template would otherwise stay visible.
    SetAvatarPartActive(_checkMark, _marked);
}

void ProfileAvatarItem::SetMarked(bool marked) {
    if (marked == _marked) return;
    _marked = marked;
    SetAvatarPartActive(_checkMark, marked);
}

// Only announces the press; the popup's Avatar_Marked sets the mark, since it also has to clear
// the previous one. Pressing the marked avatar does nothing, so a choice can be moved but not
// removed.
void ProfileAvatarItem::Select() {
    if (_marked) return;
    _markedEvent.Raise(*this);
}

// --- avatar popup ---

ProfileSettingsPopup::ProfileSettingsPopup(const ProfileSettingsPopup& other)
    : Component(other),
      _avatarsParent(other._avatarsParent),
      _avatarTemplate(other._avatarTemplate),
      _okButton(other._okButton),
      _closeButton(other._closeButton) {}

void ProfileSettingsPopup::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_avatarsParent);
    remap.Remap(_avatarTemplate);
    remap.Remap(_okButton);
    remap.Remap(_closeButton);
}

void ProfileSettingsPopup::Show() {
    // The animated view is looked up once, in the first child that has one. Without it the popup
    // opens with no animation and Hide destroys it at once.
    if (!_view) {
        for (auto* child : GetGameObject().Children())
            if (auto* found = child->GetComponentInChildren<Wendax::UI::UIBaseAnimatedElement>(true)) {
                _view = found;
                break;
            }
    }
    // The items are built before the popup is activated.
    Initialize();
    GetGameObject().SetActive(true);
    if (auto* view = _view.Get()) {
        view->Prepare();
        view->AnimateIn(0, {});
    }
}

void ProfileSettingsPopup::Initialize() {
    if (_initialized) return;
    _initialized = true;
    Platform::ObjectRef<ProfileSettingsPopup> self(this);
    if (auto* ok = _okButton.Get())
        _subscriptions.push_back(ok->OnClick().Subscribe([self] {
            if (auto* me = self.Get()) me->Complete();
        }));
    if (auto* close = _closeButton.Get())
        _subscriptions.push_back(close->OnClick().Subscribe([self] {
            if (auto* me = self.Get()) me->Hide();
        }));
    // The template itself must not appear among the avatars; CreateItem activates each copy.
    if (auto* templateItem = _avatarTemplate.Get()) templateItem->GetGameObject().SetActive(false);
    const auto& avatars = ProfileHandler::Instance().AvatarsController();
    const auto selected = avatars.GetSelectedAvatar();
    // The order of these loops is the order in which the items are created: VIP, unlocked, then
    // locked.
    for (const auto& id : avatars.GetVIPAvatars()) CreateItem(id, true, false);
    for (const auto& id : avatars.GetUnlockedAvatars()) CreateItem(id, false, false);
    for (const auto& id : avatars.GetLockedAvatars()) CreateItem(id, false, true);
    for (auto* item : _items)
        if (item->Id() == selected && !_selected) {
            item->SetMarked(true);
            _selected = item;
            _marked = item;
        }
}

ProfileAvatarItem& ProfileSettingsPopup::CreateItem(const std::string& id, bool isVip, bool locked) {
    auto* templateItem = _avatarTemplate.Get();
    auto* parent = _avatarsParent.Get();
    // Without a template a bare item is added on a new child object; its picture, button and
    // markers are then unset, which Initialize allows for.
    auto& item = templateItem ? Platform::Object::Instantiate(*templateItem, parent ? &parent->GetTransform() : &GetGameObject().GetTransform())
                              : GetGameObject().CreateChild("Avatar_" + id).AddComponent<ProfileAvatarItem>();
    // A copy of the deactivated template starts inactive too.
    item.GetGameObject().SetActive(true);
    item.Initialize(id, ProfileHandler::Instance().AvatarsController().GetAvatarView(id), isVip, locked);
    Platform::ObjectRef<ProfileSettingsPopup> self(this);
    _subscriptions.push_back(item.Marked().Subscribe([self](ProfileAvatarItem& marked) {
        if (auto* me = self.Get()) me->Avatar_Marked(marked);
    }));
    _items.push_back(&item);
    return item;
}

// Keeps at most one item marked. The mark is only a proposal: _selected and the stored avatar stay
// as they are until Complete.
void ProfileSettingsPopup::Avatar_Marked(ProfileAvatarItem& item) {
    if (auto* previous = _marked.Get()) previous->SetMarked(false);
    item.SetMarked(true);
    _marked = &item;
}

void ProfileSettingsPopup::Complete() {
    auto* marked = _marked.Get();
    // With nothing marked the popup stays open.
    if (!marked) return;
    _selected = marked;
    // Confirming the avatar already selected counts as a choice too.
    ProfileHandler::Instance().AvatarsController().SelectAvatar(marked->Id());
    Hide();
}

void ProfileSettingsPopup::Hide() {
    // A second press during the closing animation must not start it again or destroy the popup
    // twice.
    if (_hiding) return;
    _hiding = true;
    auto* view = _view.Get();
    if (!view) {
        Platform::Object::Destroy(&GetGameObject());
        return;
    }
    Platform::ObjectRef<ProfileSettingsPopup> self(this);
    // The popup can be destroyed before the animation ends, for instance along with the screen, so
    // the callback looks it up again.
    view->AnimateOut(0, [self] {
        if (auto* me = self.Get()) Platform::Object::Destroy(&me->GetGameObject());
    });
}

void ProfileSettingsPopup::OnDisable() {
    if (auto* view = _view.Get()) Tweens::Kill(view);
}

// --- screen ---

void ProfileScreen::Open(std::function<void()> closed) {
    // The screen's result is dropped; the caller learns only that it closed, and may pass an empty
    // function.
    Show(ProfileScreenInput{}, [closed = std::move(closed)](const std::any&) {
        if (closed) closed();
    });
}

void ProfileScreen::OnLoaded(const ProfileScreenInput& parameters) {
    UIScreen::OnLoaded(parameters);
    // Closes before anything is subscribed, filled or tracked.
    if (_contentMissing) {
        InternalClose();
        return;
    }
    Platform::ObjectRef<ProfileScreen> self(this);
    // The helper captures by reference and is used only during this call. The click callback
    // outlives it and therefore copies self and the handler.
    const auto onClick = [&](const Platform::ObjectRef<Wendax::UI::WenButton>& button, void (ProfileScreen::*handler)()) {
        if (auto* pressed = button.Get()) _subscriptions.push_back(pressed->OnClick().Subscribe([self, handler] {
            if (auto* screen = self.Get()) (screen->*handler)();
        }));
    };
    onClick(_closeButton, &ProfileScreen::InternalClose);
    onClick(_settingsButton, &ProfileScreen::OpenSettingsPopup);
    // The template stays hidden; OpenSettingsPopup shows copies of it.
    if (auto* popupTemplate = _settingsPopupTemplate.Get()) popupTemplate->GetGameObject().SetActive(false);

    auto& profile = ProfileHandler::Instance();
    if (auto* field = _nameField.Get()) field->Initialize(profile.UserName());
    auto* save = GameSaveData::Instance();
    // Takes the place of the history when there is no save, so the gallery and the counts below
    // run on an empty list.
    const std::vector<LiveOpsCompletedEventData> none;
    const auto& records = save ? save->LiveOps.CompletedEvents() : none;
    if (auto* gallery = _gallery.Get()) gallery->Initialize(records);

    ProfileAnalyticsData analytics(profile.AvatarsController().GetSelectedAvatar(), profile.UserName());
    analytics.Count(records);
    // The count covers completed contests only, so a player whose contests are all still running
    // sees placeholders too.
    if (analytics.designs_count == 0) {
        for (const auto* text : {&_mainRatingText, &_designsText, &_firstPlacesText, &_winsText, &_votingCyclesText})
            SetStatisticText(*text, PlaceholderText);
    } else {
        // Ratings 5, 4 and 4 average 4.333 and are shown as "4.33".
        SetStatisticText(_mainRatingText, InvariantNumber(analytics.average_rating, "F2"));
        SetStatisticText(_designsText, std::to_string(analytics.designs_count));
        SetStatisticText(_firstPlacesText, std::to_string(analytics.first_places_count));
        SetStatisticText(_winsText, std::to_string(analytics.wins_count));
        // This number comes from the voting save, not from the contest records counted above.
        SetStatisticText(_votingCyclesText, std::to_string(save ? save->VotingSaveData.GlobalCyclesCount : 0));
    }
    // Sent on every successful load, also when there are no designs and the numbers are zero.
    Wendax::Analytics::AnalyticsHelper::TrackProfileOpen(analytics.ToJson());
}

void ProfileScreen::OpenSettingsPopup() {
    auto* popupTemplate = _settingsPopupTemplate.Get();
    if (!popupTemplate) return;
    auto* parent = _settingsPopupParent.Get();
    // Each opening makes a new copy, because Hide destroys the popup when it closes. The avatar
    // lists and the selection are therefore read afresh each time.
    auto& popup = Platform::Object::Instantiate(*popupTemplate, parent ? &parent->GetTransform() : &GetGameObject().GetTransform());
    _settingsPopup = &popup;
    popup.Show();
}

void ProfileScreen::InternalClose() { Close(std::any{}); }

void ProfileScreen::Close(const std::any& result) {
    // The close button, the back button and missing content all end here, and only the first call
    // goes on.
    if (_closing) return;
    _closing = true;
    // The gallery unloads its previews before the base class closes the screen.
    if (auto* gallery = _gallery.Get()) gallery->UnloadPreviews();
    UIScreen::Close(result);
}

void ProfileScreen::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    // The press is suppressed even while the screen is not interactable; it then has no other
    // effect here.
    Wendax::BackButtonPressedEventArgsExtensions::Suppress(args);
    if (Interactable()) InternalClose();
}

}  // namespace Game
