/*
 * Shows a stage's tasks as a row of buttons and keeps them in step with the tasks by polling. The
 * menu's Init copies a template row per task and hands the task over; from then on the row's
 * Refresh compares the task with the state last applied and touches the widgets mostly on a
 * difference. The Apply methods store the new state as well as draw it, so a look changed without
 * them would go unnoticed by that comparison. Clicks travel from the button to the row's own
 * event, with the task as argument.
 */
#include "gameplay/renovation/hud/RenovationTasksMenu.h"

#include <string>

#include "gameplay/RenovationUISettings.h"
#include "gameplay/renovation/hud/HudParts.h"
#include "gameplay/renovation/stage/RenovationTask.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/LayoutRebuilder.h"
#include "services/localization/LocalizationService.h"

namespace Game {

using HudParts::SetAlpha;

// --- a row ---

RenovationTaskUI::RenovationTaskUI(const RenovationTaskUI& other)
    : Platform::Component(),
      button(other.button),
      background(other.background),
      iconBackground(other.iconBackground),
      icon(other.icon),
      completedMark(other.completedMark),
      title(other.title),
      count(other.count),
      completedBackgroundColor(other.completedBackgroundColor),
      iconBackgroundColor(other.iconBackgroundColor),
      completedIconBackgroundColor(other.completedIconBackgroundColor),
      fullViewBackgroundSize(other.fullViewBackgroundSize),
      shortViewBackgroundSize(other.shortViewBackgroundSize) {}

void RenovationTaskUI::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(button);
    remap.Remap(background);
    remap.Remap(iconBackground);
    remap.Remap(icon);
    remap.Remap(completedMark);
    remap.Remap(title);
    remap.Remap(count);
}

// Looks the component up again for as long as the handle is empty.
Platform::RectTransform* RenovationTaskUI::RectTransform() {
    if (!_rect.Get()) _rect = GetComponent<Platform::RectTransform>();
    return _rect.Get();
}

void RenovationTaskUI::Init(RenovationTask& task) {
    const auto settings = RenovationUISettings::Instance().GetTaskUISettings(task.TaskType());
    if (auto* image = icon.Get()) {
        image->SetSprite(settings.icon.empty() ? nullptr : std::make_shared<const Platform::Sprite>(settings.icon));
        image->GetGameObject().SetActive(!settings.icon.empty());
    }
    // Must come before ApplyTitle, which returns without a task.
    _task = &task;
    ApplyTitle();
    // Through a handle: the service outlives rows and may raise after one went.
    Platform::ObjectRef<RenovationTaskUI> self(this);
    _cultureChanged = Wendax::Localization::LocalizationService::Instance().ChangedCurrentCulture().Subscribe([self] {
        if (auto* row = self.Get()) row->ApplyTitle();
    });
    // No real count is -1, so the first Refresh writes the text even for a task at 0 of 0.
    _total = -1;
    _completedCount = -1;
    ApplyCompleted(task.IsCompleted());
    ApplyCurrent(task.IsCurrent());
    if (auto* pressed = button.Get())
        _click = pressed->OnClick().Subscribe([this] {
            if (_task) _onClick.Raise(*_task);
        });
}

void RenovationTaskUI::ApplyTitle() {
    if (!_task) return;
    const auto settings = RenovationUISettings::Instance().GetTaskUISettings(_task->TaskType());
    if (auto* text = title.Get()) text->SetText(HudParts::Localized(settings.LocalisationKey));
}

// The order matters: the button's state on the last line is taken from _completed and _inactive,
// which the lines before it bring up to date.
void RenovationTaskUI::Refresh() {
    if (!_task) return;
    UpdateCount();
    // A task finished while current keeps its full view until another becomes current.
    if (const bool current = _task->IsCurrent() || _task->IsCurrentCompleted(); current != _current) ApplyCurrent(current);
    if (const bool completed = _task->IsCompleted(); completed != _completed) ApplyCompleted(completed);
    // Completion wins over inactivity: a finished task flagged inactive is not dimmed.
    if (const bool inactive = _task->IsInactive && !_task->IsCompleted(); inactive != _inactive) ApplyInactive(inactive);
    if (auto* pressed = button.Get()) pressed->SetInteractable(!_completed && !_inactive);
}

void RenovationTaskUI::UpdateCount() {
    // Runs every frame, so the text is built only when a number has changed, for example from
    // "2/5" to "3/5".
    if (_task->Completed == _completedCount && _task->Total == _total) return;
    _completedCount = _task->Completed;
    _total = _task->Total;
    if (auto* text = count.Get()) text->SetText(std::to_string(_completedCount) + "/" + std::to_string(_total));
}

// The current task's row shows title and count at full size, the others shrink to the short size.
// With the default sizes a row goes from 120 to 300 wide, which shifts its neighbours.
void RenovationTaskUI::ApplyCurrent(bool current) {
    _current = current;
    if (auto* text = count.Get()) text->GetGameObject().SetActive(current);
    if (auto* text = title.Get()) text->GetGameObject().SetActive(current);
    const auto size = current ? fullViewBackgroundSize : shortViewBackgroundSize;
    if (auto* image = background.Get())
        if (auto* rect = image->GetComponent<Platform::RectTransform>()) rect->SetSizeDelta(size);
    auto* row = RectTransform();
    if (!row) return;
    row->SetSizeDelta(size);
    // The row of buttons reflows in the same frame.
    if (auto* parent = row->ParentRect()) Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
}

void RenovationTaskUI::ApplyCompleted(bool completed) {
    _completed = completed;
    if (auto* image = background.Get()) {
        auto color = completed ? completedBackgroundColor : Platform::Color::white;
        // Alpha belongs to ApplyInactive, so only the hue changes here. A row dimmed to 0.5 that
        // becomes completed keeps 0.5 at this point, and the inactive check later in the same
        // Refresh raises it to 1.
        color.a = image->GetColor().a;
        image->SetColor(color);
    }
    if (auto* image = iconBackground.Get()) {
        auto color = completed ? completedIconBackgroundColor : iconBackgroundColor;
        color.a = image->GetColor().a;
        image->SetColor(color);
    }
    if (auto* mark = completedMark.Get()) mark->SetActive(completed);
}

// Dims the two backgrounds only; the icon and the texts keep their alpha.
void RenovationTaskUI::ApplyInactive(bool inactive) {
    _inactive = inactive;
    const float alpha = inactive ? 0.5f : 1.0f;
    SetAlpha(background.Get(), alpha);
    SetAlpha(iconBackground.Get(), alpha);
}

// --- the menu ---

const std::vector<RenovationTaskUI*>& RenovationTasksMenu::Init(const std::vector<RenovationTask*>& tasks) {
    // Hidden first, so that the early returns for no tasks or no template leave the menu hidden.
    Hide();
    if (tasks.empty()) return _rows;
    auto* rowTemplate = GetGameObject().GetComponentInChildren<RenovationTaskUI>(true);
    if (!rowTemplate) return _rows;
    Show();
    auto* parent = rowTemplate->GetGameObject().Parent();
    for (auto* task : tasks) {
        auto& row = Platform::Object::Instantiate(*rowTemplate, parent ? &parent->GetTransform() : nullptr);
        // A copy takes over the template's active state, which may be off.
        row.GetGameObject().SetActive(true);
        // The task is dereferenced without a check, so the list must hold no null entries. Rows
        // are appended to _rows, in the order of the tasks.
        row.Init(*task);
        _rows.push_back(&row);
    }
    // Done after the copying. The template never receives a task, so its own Refresh returns at
    // once while it is still active.
    rowTemplate->GetGameObject().SetActive(false);
    return _rows;
}

void RenovationTasksMenu::Show() { GetGameObject().SetActive(true); }
void RenovationTasksMenu::Hide() { GetGameObject().SetActive(false); }
// Reads the menu's own flag, the one Show and Hide set, not whether its parents are active.
bool RenovationTasksMenu::IsVisible() const { return GetGameObject().ActiveSelf(); }

void RenovationTasksMenu::HideWithAnimation() {
    _hiddenByEditing = true;
    Hide();
}

void RenovationTasksMenu::ShowWithAnimation() {
    // A menu that Init left hidden stays hidden here unless HideWithAnimation has run before.
    if (_hiddenByEditing) Show();
}

}  // namespace Game
