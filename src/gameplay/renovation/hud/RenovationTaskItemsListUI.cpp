/*
 * Builds and drives a scrollable list of object icons, with a separate set of cells per task.
 * AddItems fills a map keyed by the task's address with copies of a template cell, so a task has
 * to stay at the same address while its cells are in use. ShowIfNeeded and HideIfNeeded switch the
 * visible set through one shared pointer to the shown task, while UpdateItemsState and GetListItem
 * reach cells by the index their object had in AddItems. Scrolling measures the live layout, so
 * the target cell must already be active.
 */
#include "gameplay/renovation/hud/RenovationTaskItemsListUI.h"

#include <algorithm>
#include <string>

#include "decor/RedecorLibrary.h"
#include "decor/RedecorUtils.h"
#include "decor/StuffLibrary.h"
#include "game/level/FXManager.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutRebuilder.h"
#include "state/GameSettings.h"

namespace Game {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

// --- a cell ---

Platform::Quaternion RenovationTaskGridItemUI::IconDefaultRotation() {
    // Rotations about different axes do not commute, so swapping the two factors would tilt the
    // icons differently.
    return Platform::Quaternion::Euler(-30, 0, 0) * Platform::Quaternion::Euler(0, -45, 0);
}

// Clone makes its copies through this constructor, so a new scene field has to be listed here or
// the copy falls back to its default. A new reference also belongs in RemapReferences.
RenovationTaskGridItemUI::RenovationTaskGridItemUI(const RenovationTaskGridItemUI& other)
    : Platform::Component(),
      roundedBackground(other.roundedBackground),
      iconRect(other.iconRect),
      completedIcon(other.completedIcon),
      normalColor(other.normalColor),
      completedColor(other.completedColor) {}

void RenovationTaskGridItemUI::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(roundedBackground);
    remap.Remap(iconRect);
    remap.Remap(completedIcon);
}

// The squash tween holds a plain reference to the icon's transform and uses that transform as its
// id. Killing it by that id keeps it from writing to the transform after the cell is gone.
void RenovationTaskGridItemUI::OnDestroy() {
    if (auto* icon = _icon.Get()) Tweens::Kill(&icon->GetTransform());
}

void RenovationTaskGridItemUI::CreateObjectIcon(LibraryObject& object) {
    auto* rect = iconRect.Get();
    const bool hasModel = dynamic_cast<RedecorLibraryObject*>(&object) || dynamic_cast<StuffLibraryObject*>(&object);
    if (!rect || !hasModel) return;
    // An exception ends here with a log line, so one failing icon does not stop AddItems from
    // making the remaining cells.
    try {
        auto handle = object.InstantiateSceneObjectAndManageHandle(&rect->GetTransform());
        auto* model = handle.Result().Get();
        if (!model) {
            Platform::Console::LogError("RenovationTaskGridItemUI: no model for '" + object.GuidString() + "'.");
            return;
        }
        model->SetActive(true);
        model->GetTransform().SetParent(&rect->GetTransform(), false);
        RedecorUtils::PrepareIconObject(*model, 1);
        RedecorUtils::ScaleAndRotateIconObject(*model, *rect, IconDefaultRotation());
        // Set as the last step: if preparing or scaling throws, _icon stays empty and the
        // completion animation leaves out the squash.
        _icon = model;
    } catch (const std::exception& error) {
        Platform::Console::LogError("RenovationTaskGridItemUI: the icon of '" + object.GuidString() + "' failed: " + error.what());
    }
}

void RenovationTaskGridItemUI::ShowAsCompleted(bool completed) {
    if (auto* background = roundedBackground.Get()) background->SetColor(completed ? completedColor : normalColor);
    if (auto* icon = completedIcon.Get()) icon->SetActive(completed);
}

void RenovationTaskGridItemUI::ShowAsCompletedWithAnimation() {
    ShowAsCompleted(true);
    if (auto* icon = _icon.Get()) {
        auto& transform = icon->GetTransform();
        // The scale read next becomes the end value of the new tween, so it has to be the resting
        // scale. Read in the middle of an earlier squash, it would leave the model flattened for
        // good.
        Tweens::Kill(&transform, true);
        const auto scale = transform.LocalScale();
        const auto* settings = GameSettings::NullableInstance();
        const float squash = settings ? settings->StuffPut_Scale.y : 0.6f;
        const float time = settings ? settings->StuffPut_Time : 0.17f;
        const Ease ease = settings ? settings->StuffPut_Easing : Ease::Linear;
        // Only the height is squashed, then it grows back. With the fallback factor 0.6, a model
        // of scale y 2 drops to 1.2 at once and returns to 2 in 0.17 seconds.
        transform.SetLocalScale({scale.x, scale.y * squash, scale.z});
        Tweens::To<Platform::Vector3>([&transform] { return transform.LocalScale(); },
                                      [&transform](Platform::Vector3 value) { transform.SetLocalScale(value); }, scale, time)
            .SetEase(ease)
            .SetId(&transform);
    }
    // Played even when the cell has no icon model.
    if (auto* effects = FXManager::Instance()) effects->PlayEffect(GetTransform().Position(), FXType::Stars_Rounded, 0.0f, true);
}

// --- the list ---

RenovationTaskItemsListUI::RenovationTaskItemsListUI(const RenovationTaskItemsListUI& other)
    : Platform::Component(), scrollView(other.scrollView), grid(other.grid), cellTemplate(other.cellTemplate) {}

void RenovationTaskItemsListUI::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(scrollView);
    remap.Remap(grid);
    remap.Remap(cellTemplate);
}

const std::vector<RenovationTaskGridItemUI*>& RenovationTaskItemsListUI::AddItems(const RenovationTask& task,
                                                                                 const std::vector<LibraryObject*>& libraryObjects) {
    // Creates the entry even when the template is missing, so there is always a vector to return.
    // The reference stays valid as other tasks are added, because std::map does not move its
    // elements.
    auto& cells = _cells[&task];
    auto* cellTemplateCell = cellTemplate.Get();
    if (!cellTemplateCell) return cells;
    auto* parent = cellTemplateCell->GetGameObject().Parent();
    for (auto* object : libraryObjects) {
        auto& cell = Platform::Object::Instantiate(*cellTemplateCell, parent ? &parent->GetTransform() : nullptr);
        // A null object still gets a cell, only without an icon, which keeps cell indexes equal to
        // object indexes.
        if (object) cell.CreateObjectIcon(*object);
        cell.GetGameObject().SetActive(false);
        cells.push_back(&cell);
    }
    cellTemplateCell->GetGameObject().SetActive(false);
    return cells;
}

void RenovationTaskItemsListUI::ShowIfNeeded(const RenovationTask& task) {
    if (_shown == &task) return;
    const auto found = _cells.find(&task);
    // A task without cells changes nothing: the list of the task shown before stays on screen.
    if (found == _cells.end() || found->second.empty()) return;
    _shown = &task;
    // Cells of different tasks share one parent, so the others must be switched off before this
    // task's cells come on.
    for (auto& [owner, cells] : _cells)
        for (auto* cell : cells) cell->GetGameObject().SetActive(false);
    for (auto* cell : found->second) cell->GetGameObject().SetActive(true);
    if (auto* layout = grid.Get())
        if (auto* rect = layout->GetComponent<Platform::RectTransform>())
            rect->SetPivot(found->second.size() < 5 ? Platform::Vector2{0.5f, 1.0f} : Platform::Vector2{0.0f, 1.0f});
    GetGameObject().SetActive(true);
}

void RenovationTaskItemsListUI::HideIfNeeded(const RenovationTask& task) {
    // Only the task on display can hide the list; a late call for an earlier task does not close
    // its successor's list.
    if (_shown != &task) return;
    _shown = nullptr;
    GetGameObject().SetActive(false);
}

void RenovationTaskItemsListUI::UpdateItemsState(const RenovationTask& task, const std::vector<bool>& completedState) {
    const auto found = _cells.find(&task);
    if (found == _cells.end()) return;
    // Flags missing at the end count as not done: with 4 cells and 2 flags, cells 2 and 3 are
    // shown as not completed.
    for (std::size_t i = 0; i < found->second.size(); ++i)
        found->second[i]->ShowAsCompleted(i < completedState.size() && completedState[i]);
}

RenovationTaskGridItemUI* RenovationTaskItemsListUI::GetListItem(const RenovationTask& task, std::size_t index) const {
    const auto found = _cells.find(&task);
    if (found == _cells.end() || index >= found->second.size()) return nullptr;
    return found->second[index];
}

bool RenovationTaskItemsListUI::ScrollToObject(RenovationTaskGridItemUI* cell, float duration) {
    // The check covers the parents too, so a cell in a hidden list is refused.
    if (!cell || !cell->GetGameObject().ActiveInHierarchy()) return false;
    return ScrollTo(cell->GetTransform(), duration);
}

bool RenovationTaskItemsListUI::ScrollTo(const Platform::Transform& target, float duration) {
    auto* scroll = scrollView.Get();
    auto* content = scroll ? scroll->Content() : nullptr;
    auto* viewport = scroll ? scroll->Viewport() : nullptr;
    if (!content || !viewport) return false;
    // Cells activated in this frame may not be laid out yet; without the rebuild, the width and
    // positions below could be stale.
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    const float contentWidth = content->GetRect().width;
    const float width = std::min(viewport->GetRect().width, contentWidth);
    // Never positive, since width is capped at the content's width. A viewport of 600 over content
    // of 400 gives 400 - 400 = 0, nothing to scroll; over content of 1000 it gives -400, the
    // furthest left the content may go.
    const float slack = width - contentWidth;
    if (slack >= 0.0f) return false;
    const auto& space = scroll->GetTransform();
    const float contentX = space.InverseTransformPoint(content->GetTransform().Position()).x;
    const float targetX = space.InverseTransformPoint(target.Position()).x;
    // Content and target move together, so their difference does not depend on the current scroll
    // position. With width 600 and slack -400, a cell 500 right of the content's origin gives 300
    // - 500 = -200. One at 100 gives 200, clamped to 0, and one at 900 gives -600, clamped to
    // -400, so cells near the ends stop short of the middle.
    const float x = std::clamp(width / 2.0f + (contentX - targetX), slack, 0.0f);
    const auto from = content->AnchoredPosition();
    const Platform::Vector2 to{x, from.y};
    Tweens::Kill(content);
    // The tween can outlast the content, so its step goes through a handle and does nothing once
    // the content is gone.
    Platform::ObjectRef<Platform::RectTransform> moved(content);
    Tweens::Virtual<float>(0.0f, 1.0f, duration,
                           [moved, from, to](float t) {
                               if (auto* rect = moved.Get()) rect->SetAnchoredPosition(Platform::Vector2::LerpUnclamped(from, to, t));
                           })
        .SetEase(Ease::OutCubic)
        .SetId(content);
    content->SetAnchoredPosition(to);
    return true;
}

}  // namespace Game
