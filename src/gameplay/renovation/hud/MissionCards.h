#pragma once
// The mission cards over the level HUD: one full view per mission type, with its description,
// a start button reading "play" or "continue", and (the default card) its icon, title, short
// description and the task kinds of the mission's level between two spacers.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/level/LevelHudPanels.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/MissionsData.h"
#include "state/RenovationTaskType.h"

namespace Wendax::UI {
class UIBaseAnimatedElement;
}

namespace Game {

/// One task icon of the default card; scene component of the icon template.
class MissionTaskView : public Platform::Component {
public:
    Platform::ObjectRef<Platform::Image> icon;

    /// The kind's icon (RenovationUISettings); an empty icon for a kind without one.
    void Initialize(RenovationTaskType taskKind);

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<MissionTaskView>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(icon); }
};

/// The base card; scene component. Every reference is optional. Main thread.
class MissionFullView : public Platform::Component, public IMissionFullView {
public:
    static constexpr const char* StartKey = "play_key";
    static constexpr const char* ContinueKey = "continue_key";

    MissionFullView() = default;
    /// A copy takes the scene settings, not the mission or the callback.
    MissionFullView(const MissionFullView& other);

    Game::MissionType missionType = Game::MissionType::None;
    Platform::ObjectRef<Platform::CanvasGroup> root;
    Platform::ObjectRef<Platform::Button> touchBlocker;
    Platform::ObjectRef<Platform::Button> closeButton;
    Platform::ObjectRef<Platform::Button> startButton;
    Platform::ObjectRef<Platform::Text> startText;
    Platform::ObjectRef<Platform::Text> description;

    void Initialize(const Mission& mission, std::function<void()> onStart) override;
    void Show() override;
    void Hide();
    /// The start callback, then Hide.
    void StartMission();
    /// Only the start button leaves the card.
    void DisableHideControls();
    bool Interactable() const;
    void SetInteractable(bool value);
    Game::MissionType MissionType() const { return missionType; }
    bool IsShown() const { return _shown; }
    const std::optional<Mission>& CurrentMission() const { return _mission; }

    /// The localized text split at every literal backslash-n into lines.
    static std::string SplitLines(const std::string& text);
    /// The first character in upper case, the rest in lower case (ASCII).
    static std::string Capitalized(const std::string& text);

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<MissionFullView>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    /// The mission's map-object config, or null.
    const MapObjectMissionConfig* Config() const { return _config; }

private:
    bool _shown = false;
    std::optional<Mission> _mission;
    const MapObjectMissionConfig* _config = nullptr;
    Wendax::UI::UIBaseAnimatedElement* _animated = nullptr;
    std::function<void()> _onStart;
    std::vector<Platform::Subscription> _buttons;
};

/// The card of level missions.
class MissionDefaultFullView : public MissionFullView {
public:
    MissionDefaultFullView() = default;
    MissionDefaultFullView(const MissionDefaultFullView& other);

    Platform::ObjectRef<Platform::Image> icon;
    Platform::ObjectRef<Platform::Text> title;
    Platform::ObjectRef<Platform::Text> shortDescription;
    Platform::ObjectRef<Platform::GameObject> budgetContainer;
    Platform::ObjectRef<Platform::GameObject> tasksRoot;
    Platform::ObjectRef<MissionTaskView> taskTemplate;

    void Initialize(const Mission& mission, std::function<void()> onStart) override;

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<MissionDefaultFullView>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void AddSpacer(Platform::GameObject& parent);

    std::vector<Platform::ObjectRef<Platform::GameObject>> _created;
};

/// The card of sorting missions.
class MissionSortingFullView : public MissionFullView {
protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<MissionSortingFullView>(*this); }
};

/// Scene component in the level HUD's MissionViews slot: the cards among its children.
class MissionViews : public Platform::Component, public IMissionViews {
public:
    MissionViews() = default;
    MissionViews(const MissionViews&) : Platform::Component() {}

    /// The card of the type, or null (cards collected on first use, inactive ones included; a
    /// second card of a type is logged and left out).
    IMissionFullView* GetMissionFullView(Game::MissionType type) override;

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<MissionViews>(*this); }

private:
    std::optional<std::map<Game::MissionType, Platform::ObjectRef<MissionFullView>>> _byType;
};

}  // namespace Game
