#pragma once
// The choice between the local and the cloud save at a first synchronisation: the more advanced
// save takes one tap, the less advanced one a confirmed warning. It cannot be dismissed.
#include <memory>
#include <optional>

#include "platform/data/DateTime.h"
#include "platform/data/JsonValue.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreen.h"

namespace Game {

/// One save card.
class SavePreview final : public Platform::Component {
public:
    class Data {
    public:
        /// `createTime` is converted to local time.
        Data(std::int32_t level, std::int32_t playerLevel, std::int32_t money, std::int32_t gems, Platform::DateTime createTime,
             bool isCloud);
        bool IsCloud = false;
        std::int32_t Level = 0;
        std::int32_t PlayerLevel = 0;
        std::int32_t Money = 0;
        std::int32_t Gems = 0;
        Platform::DateTime CreateTime;
        /// {"level", "player_level", "money", "gems"} as numbers.
        Platform::JsonValue GetTrackingData() const;
    };

    /// The level in decimal, the save type's icon at its native size, money and gems in letter
    /// notation with one decimal, the short date and the short time in the device's culture.
    void Initialize(const Data& data);

    Platform::ObjectRef<Platform::Text> _levelText;
    Platform::ObjectRef<Platform::Image> _iconSaveType;
    Platform::ObjectRef<Platform::Text> _moneyText;
    Platform::ObjectRef<Platform::Text> _gemsText;
    Platform::ObjectRef<Platform::Text> _dateText;
    Platform::ObjectRef<Platform::Text> _timeText;
    std::shared_ptr<const Platform::Sprite> _localSaveIcon;
    std::shared_ptr<const Platform::Sprite> _cloudSaveIcon;
    Platform::ObjectRef<Platform::Image> _iconSpot;
};

/// One panel; its tweens carry the panel as id.
class SaveSelectionScreenView final : public Platform::Component {
public:
    static constexpr float Duration = 0.3f;
    static constexpr float HiddenScale = 0.9f;

    void Show(bool animate);
    void Hide(bool animate);
    bool IsShown() const;
    void OnDestroy() override;

    Platform::ObjectRef<Platform::CanvasGroup> _root;
};

struct SaveSelectionScreenInput {
    std::optional<SavePreview::Data> LocalSave;
    std::optional<SavePreview::Data> CloudSave;
};

/// Loaded as the scene "SaveSelectionScreen"; closes with true when the cloud save was chosen,
/// false for the local one, and none when its scene does not fit (it then closes as it loads).
/// The back button never closes it. Main thread.
class SaveSelectionScreen final : public Wendax::UIScreen<SaveSelectionScreen, SaveSelectionScreenInput, std::optional<bool>> {
public:
    using Input = SaveSelectionScreenInput;
    static constexpr const char* SceneName = "SaveSelectionScreen";
    static constexpr int SortingOrder = 50;
    static constexpr float PlaneDistance = 400.0f;
    static constexpr float Duration = 0.3f;

    /// Negative: the local save is the more advanced (higher level, else later time); 0 counts the
    /// cloud save as the more advanced.
    static int CompareSaves(const SavePreview::Data& local, const SavePreview::Data& cloud);

    void ShowView(SaveSelectionScreenView* view, bool animate);
    SaveSelectionScreenView* CurrentView() const { return _currentView.Get(); }
    /// The save on the later (more advanced) card.
    const std::optional<SavePreview::Data>& LaterSave() const { return _laterSave; }
    const std::optional<SavePreview::Data>& EarlierSave() const { return _earlierSave; }

    void Close(const std::optional<bool>& result) override;
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;
    /// The choice is the player's first: a screen that opens while it is up (the story's dialogue
    /// at start-up) is drawn under it, so nothing covers the cards.
    void LateUpdate() override;

    Platform::ObjectRef<Platform::Image> _shade;
    Platform::ObjectRef<SaveSelectionScreenView> _selectionView;
    Platform::ObjectRef<SaveSelectionScreenView> _warningView;
    Platform::ObjectRef<SavePreview> _earlierSavePreview;
    Platform::ObjectRef<SavePreview> _laterSavePreview;
    Platform::ObjectRef<Wendax::UI::WenButton> _earlierSaveSelectionButton;
    Platform::ObjectRef<Wendax::UI::WenButton> _laterSaveSelectionButton;
    Platform::ObjectRef<Wendax::UI::WenButton> _acceptButton;
    Platform::ObjectRef<Wendax::UI::WenButton> _declineButton;
    bool _contentMissing = false;

protected:
    void OnLoaded(const Input& parameters) override;

private:
    void AnimateIn();

    Platform::ObjectRef<SaveSelectionScreenView> _currentView;
    std::optional<SavePreview::Data> _earlierSave;
    std::optional<SavePreview::Data> _laterSave;
    Platform::JsonValue _trackingData;
    float _shadeAlpha = -1.0f;
    bool _closing = false;
    std::vector<Platform::Subscription> _subscriptions;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::SavePreview, "Game.SavePreview")
PLATFORM_TYPE_NAME(Game::SaveSelectionScreenView, "Game.SaveSelectionScreenView")
PLATFORM_TYPE_NAME(Game::SaveSelectionScreen, "Game.SaveSelectionScreen")
