#pragma once
// The player's profile screen: name, avatar, contest statistics and the gallery of the player's
// designs; the name field and the avatar popup change the name and the avatar. Opened from the
// city map's profile button; its scene is the content document "assets/Local/ProfileScreen.json".
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contests/profile/ProfileGallery.h"
#include "platform/data/JsonValue.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/LiveOpsCompletedEventData.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreen.h"

namespace Game {

/// The body of "profile_open".
struct ProfileAnalyticsData {
    float best_rated_value = 0;
    float average_rating = 0;
    std::int32_t designs_count = 0;
    std::int32_t first_places_count = 0;
    std::int32_t wins_count = 0;
    std::int32_t five_hearts_count = 0;
    std::string avatar;
    std::string name;

    ProfileAnalyticsData(std::string avatarId, std::string displayName) : avatar(std::move(avatarId)), name(std::move(displayName)) {}
    /// The statistics of the completed records among them (all zero without any).
    void Count(const std::vector<LiveOpsCompletedEventData>& records);
    Platform::JsonValue ToJson() const;
};

/// The name field: refuses marks, surrogates and symbols as they are typed, takes a trimmed name
/// of 2 characters or more when the edit ends. Scene component; main thread.
class ProfileNameInputField final : public Platform::Component {
public:
    static constexpr std::size_t MinimumLength = 2;

    Platform::ObjectRef<Platform::InputField> _inputField;
    Platform::ObjectRef<Wendax::UI::WenButton> _editButton;

    void Initialize(const std::string& name);
    const std::string& LastValidName() const { return _lastValidName; }
    /// Whether a typed unit is taken.
    static bool Accepts(char16_t unit);
    /// The edit's text trimmed; the name to keep, or none when it is too short.
    static std::optional<std::string> ValidName(const std::string& text);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void EndEdit(const std::string& text);
    void EditButton_Clicked();

    std::string _lastValidName;
    std::vector<Platform::Subscription> _subscriptions;
};

/// One avatar of the chooser. Scene component (copied from the popup's template); main thread.
class ProfileAvatarItem final : public Platform::Component {
public:
    ProfileAvatarItem() = default;
    ProfileAvatarItem(const ProfileAvatarItem& other);

    Platform::ObjectRef<Platform::Image> _rootGraphic, _picture;
    Platform::ObjectRef<Platform::GameObject> _checkMark, _lockMarker;
    Platform::ObjectRef<Wendax::UI::WenButton> _button;
    Platform::Color _vipOutlineColor{1.0f, 0.8f, 0.2f, 1.0f};

    void Initialize(const std::string& id, std::shared_ptr<const Platform::Sprite> sprite, bool isVip, bool locked);
    void SetMarked(bool marked);
    /// The press: raises Marked unless the item is marked already.
    void Select();

    const std::string& Id() const { return _id; }
    bool IsMarked() const { return _marked; }
    bool IsLocked() const { return _locked; }
    bool IsVip() const { return _isVip; }
    Platform::RecordEvent<ProfileAvatarItem&>& Marked() { return _markedEvent; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ProfileAvatarItem>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    std::string _id;
    bool _marked = false, _locked = false, _isVip = false;
    Platform::RecordEvent<ProfileAvatarItem&> _markedEvent;
    std::optional<Platform::Subscription> _press;
};

/// The avatar chooser, made from its template on each press of the settings button and destroyed
/// as it closes. Scene component; main thread.
class ProfileSettingsPopup final : public Platform::Component {
public:
    ProfileSettingsPopup() = default;
    ProfileSettingsPopup(const ProfileSettingsPopup& other);

    Platform::ObjectRef<Platform::RectTransform> _avatarsParent;
    Platform::ObjectRef<ProfileAvatarItem> _avatarTemplate;
    Platform::ObjectRef<Wendax::UI::WenButton> _okButton, _closeButton;

    void Show();
    void Hide();
    /// The OK button: the marked avatar becomes the selected one.
    void Complete();
    void Initialize();
    ProfileAvatarItem& CreateItem(const std::string& id, bool isVip, bool locked);

    const std::vector<ProfileAvatarItem*>& Items() const { return _items; }
    ProfileAvatarItem* MarkedItem() const { return _marked.Get(); }

protected:
    void OnDisable() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ProfileSettingsPopup>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void Avatar_Marked(ProfileAvatarItem& item);

    Platform::ObjectRef<Wendax::UI::UIBaseAnimatedElement> _view;
    bool _initialized = false, _hiding = false;
    std::vector<ProfileAvatarItem*> _items;
    Platform::ObjectRef<ProfileAvatarItem> _selected, _marked;
    std::vector<Platform::Subscription> _subscriptions;
};

struct ProfileScreenInput {};

/// Loaded as the scene "ProfileScreen". Main thread.
class ProfileScreen final : public Wendax::UIScreen<ProfileScreen, ProfileScreenInput> {
public:
    static constexpr const char* SceneName = "ProfileScreen";
    static constexpr const char* PlaceholderText = "--";

    /// Opens the screen; `closed` runs once as it closes.
    static void Open(std::function<void()> closed);

    void OpenSettingsPopup();
    void InternalClose();
    void ForceClose() { InternalClose(); }
    void Close(const std::any& result) override;
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;

    Platform::ObjectRef<Wendax::UI::WenButton> _closeButton, _settingsButton;
    Platform::ObjectRef<ProfileNameInputField> _nameField;
    Platform::ObjectRef<ProfileGalleryController> _gallery;
    Platform::ObjectRef<ProfileSettingsPopup> _settingsPopupTemplate;
    Platform::ObjectRef<Platform::RectTransform> _settingsPopupParent;
    Platform::ObjectRef<Platform::Text> _mainRatingText, _designsText, _firstPlacesText, _winsText, _votingCyclesText;
    /// A scene without one of the screen's elements closes the screen as soon as it opens.
    bool _contentMissing = false;

    /// The popup the settings button opened last, while it lives.
    ProfileSettingsPopup* SettingsPopup() const { return _settingsPopup.Get(); }

protected:
    void OnLoaded(const ProfileScreenInput& parameters) override;

private:
    bool _closing = false;
    Platform::ObjectRef<ProfileSettingsPopup> _settingsPopup;
    std::vector<Platform::Subscription> _subscriptions;
};

namespace ProfileScreenContent {
/// Registers the screen's scene with the screen documents (the composition root calls it once).
void Register();
void BuildScreen(Platform::GameObject& root);
}  // namespace ProfileScreenContent

}  // namespace Game

PLATFORM_TYPE_NAME(Game::ProfileNameInputField, "Game.ProfileNameInputField")
PLATFORM_TYPE_NAME(Game::ProfileAvatarItem, "Game.ProfileAvatarItem")
PLATFORM_TYPE_NAME(Game::ProfileSettingsPopup, "Game.ProfileSettingsPopup")
PLATFORM_TYPE_NAME(Game::ProfileScreen, "Game.ProfileScreen")
