#pragma once
// The level HUD's row of task buttons: one row per renovation task, copied from the row template
// among the menu's children; each row refreshes its count and looks from its task every frame.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Game {

class RenovationTask;

/// One task button; scene component of the row template. Holds its task as the stage owns it
/// (the stage outlives the HUD's rows). Every reference is optional. Main thread.
class RenovationTaskUI : public Platform::Component {
public:
    RenovationTaskUI() = default;
    /// A copy takes the scene settings, not the task, the shown states or the subscribers.
    RenovationTaskUI(const RenovationTaskUI& other);

    // Scene settings.
    Platform::ObjectRef<Platform::Button> button;
    Platform::ObjectRef<Platform::Image> background;
    Platform::ObjectRef<Platform::Image> iconBackground;
    Platform::ObjectRef<Platform::Image> icon;
    Platform::ObjectRef<Platform::GameObject> completedMark;
    Platform::ObjectRef<Platform::Text> title;
    Platform::ObjectRef<Platform::Text> count;
    Platform::Color completedBackgroundColor = Platform::Color::white;
    Platform::Color iconBackgroundColor = Platform::Color::white;
    Platform::Color completedIconBackgroundColor = Platform::Color::white;
    /// The current task's background size, and the others'.
    Platform::Vector2 fullViewBackgroundSize{300, 120};
    Platform::Vector2 shortViewBackgroundSize{120, 120};

    /// The kind's icon (hidden without one) and title (written again when the language changes),
    /// both looks forced, the click wired.
    void Init(RenovationTask& task);
    RenovationTask* Task() const { return _task; }
    /// Raised with the row's task when its button is pressed.
    Platform::Event<RenovationTask&>& OnClick() { return _onClick; }
    /// The row's own rectangle (cached).
    Platform::RectTransform* RectTransform();

    /// The frame's refresh, also run by the frame loop.
    void Refresh();

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RenovationTaskUI>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Update() override { Refresh(); }

private:
    void UpdateCount();
    void ApplyCurrent(bool current);
    void ApplyCompleted(bool completed);
    void ApplyInactive(bool inactive);
    void ApplyTitle();

    RenovationTask* _task = nullptr;
    bool _current = false;
    bool _completed = false;
    bool _inactive = false;
    std::int32_t _total = -1;
    std::int32_t _completedCount = -1;
    Platform::ObjectRef<Platform::RectTransform> _rect;
    Platform::Subscription _click, _cultureChanged;
    Platform::Event<RenovationTask&> _onClick;
};

/// Scene component in the level HUD's RenovationTasks slot; main thread.
class RenovationTasksMenu : public Platform::Component {
public:
    RenovationTasksMenu() = default;
    /// A copy takes no rows.
    RenovationTasksMenu(const RenovationTasksMenu&) : Platform::Component() {}

    /// Hides the menu; with tasks and a row template among its children, shows it and makes one
    /// row per task under the template's parent, then deactivates the template. The rows made.
    const std::vector<RenovationTaskUI*>& Init(const std::vector<RenovationTask*>& tasks);
    const std::vector<RenovationTaskUI*>& Rows() const { return _rows; }

    void Show();
    void Hide();
    bool IsVisible() const;
    /// Hides at once and remembers that editing hid it.
    void HideWithAnimation();
    /// Shows again only after a HideWithAnimation (the mark stays).
    void ShowWithAnimation();

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RenovationTasksMenu>(*this); }

private:
    std::vector<RenovationTaskUI*> _rows;
    bool _hiddenByEditing = false;
};

}  // namespace Game
