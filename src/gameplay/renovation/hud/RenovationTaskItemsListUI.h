#pragma once
// The scrollable grid of the objects a hidden-item or sale task lists, one cell per object with
// its model rendered as an icon; it shows for the current task and marks its objects done.
#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Game {

class LibraryObject;
class RenovationTask;

/// One cell; scene component of the cell template. Every reference is optional. Main thread.
class RenovationTaskGridItemUI : public Platform::Component {
public:
    /// Euler(-30, 0, 0) times Euler(0, -45, 0).
    static Platform::Quaternion IconDefaultRotation();

    RenovationTaskGridItemUI() = default;
    /// A copy takes the scene settings, not the icon model.
    RenovationTaskGridItemUI(const RenovationTaskGridItemUI& other);

    Platform::ObjectRef<Platform::Image> roundedBackground;
    Platform::ObjectRef<Platform::RectTransform> iconRect;
    Platform::ObjectRef<Platform::GameObject> completedIcon;
    Platform::Color normalColor = Platform::Color::white;
    Platform::Color completedColor = Platform::Color::white;

    /// The object's model copied under the icon rect and fitted into it; nothing for a kind that
    /// has no model (furniture and items have one) or a model that cannot be made (logged).
    void CreateObjectIcon(LibraryObject& object);
    Platform::GameObject* IconObject() const { return _icon.Get(); }
    void ShowAsCompleted(bool completed);
    /// Completed, with the item-put squash of the icon model and the rounded stars over the cell.
    void ShowAsCompletedWithAnimation();
    /// The icon rect.
    Platform::RectTransform* RectTransform() const { return iconRect.Get(); }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RenovationTaskGridItemUI>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDestroy() override;

private:
    Platform::ObjectRef<Platform::GameObject> _icon;
};

/// Scene component in the level HUD's RenovationTaskItemsList slot; the tasks hold it by handle.
/// Main thread.
class RenovationTaskItemsListUI : public Platform::Component {
public:
    RenovationTaskItemsListUI() = default;
    /// A copy takes the scene settings, no cells.
    RenovationTaskItemsListUI(const RenovationTaskItemsListUI& other);

    Platform::ObjectRef<Platform::ScrollRect> scrollView;
    Platform::ObjectRef<Platform::GridLayoutGroup> grid;
    Platform::ObjectRef<RenovationTaskGridItemUI> cellTemplate;

    /// One inactive cell per object, in order, under the template's parent; one call per task.
    const std::vector<RenovationTaskGridItemUI*>& AddItems(const RenovationTask& task,
                                                           const std::vector<LibraryObject*>& libraryObjects);
    /// Shows the task's cells (centred below 5, left-aligned from 5) when another task or none
    /// was shown and it has cells.
    void ShowIfNeeded(const RenovationTask& task);
    /// Hides the list when it shows the task.
    void HideIfNeeded(const RenovationTask& task);
    bool IsTaskListShown(const RenovationTask& task) const { return _shown == &task; }
    /// Cell i done exactly when the task's i-th object is.
    void UpdateItemsState(const RenovationTask& task, const std::vector<bool>& completedState);
    /// The task's cell at the index; null for an index out of range or a task without cells.
    RenovationTaskGridItemUI* GetListItem(const RenovationTask& task, std::size_t index) const;
    /// Scrolls the content so that the cell stands in the middle, over `duration`; false when the
    /// cell is missing, not active, or every cell fits already.
    bool ScrollToObject(RenovationTaskGridItemUI* cell, float duration);

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RenovationTaskItemsListUI>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    bool ScrollTo(const Platform::Transform& target, float duration);

    std::map<const RenovationTask*, std::vector<RenovationTaskGridItemUI*>> _cells;
    const RenovationTask* _shown = nullptr;
};

}  // namespace Game
