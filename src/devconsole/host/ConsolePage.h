#pragma once
// A page of the dashboard, made from "Pages/EmptyPage" or "Pages/ScrollableEmptyPage".
#include <memory>
#include <string>
#include <vector>

#include "devconsole/host/IConsoleWidget.h"
#include "devconsole/host/IDevConsoleDesigner.h"
#include "devconsole/host/InternalResources.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Vornis::DevConsole::UI {

/// Widgets go under the content root in the order they are added. Main thread only.
class ConsolePage : public Platform::Component, public IConsolePage, public IConsoleTemplate {
public:
    Platform::ObjectRef<Platform::RectTransform> _rectTransform;
    Platform::ObjectRef<Platform::RectTransform> _contentRoot;
    Platform::ObjectRef<Platform::CanvasGroup> _canvasGroup;

    ConsolePage() = default;
    /// A copy is a new, empty page.
    ConsolePage(const ConsolePage& other)
        : Component(other), _rectTransform(other._rectTransform), _contentRoot(other._contentRoot), _canvasGroup(other._canvasGroup) {}

    const std::string& Title() const final { return _title; }
    void SetTitle(std::string title) { _title = std::move(title); }
    const std::vector<IConsoleWidget*>& Widgets() const final { return _widgets; }
    /// NullReferenceException for null, before anything changes.
    void AddWidget(IConsoleWidget* widget) final;
    Platform::RectTransform& RectTransform() const final;
    bool Visible() const final;
    void SetVisible(bool value) final;
    bool Interactable() const final;
    void SetInteractable(bool value) final;
    Platform::RectTransform& ContentRoot() const;
    const char* MissingReference() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ConsolePage>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    std::vector<IConsoleWidget*> _widgets;
    std::string _title;
};

}  // namespace Vornis::DevConsole::UI

namespace Vornis::DevConsole::ConsolePageExtensions {

/// A new page from "Pages/ScrollableEmptyPage" (scrollable) or "Pages/EmptyPage", with the
/// title, added to the dashboard through the designer.
IConsolePage& AddPage(IDevConsoleDesigner& designer, const std::string& title, bool scrollable);

}  // namespace Vornis::DevConsole::ConsolePageExtensions

PLATFORM_TYPE_NAME(Vornis::DevConsole::UI::ConsolePage, "Vornis.DevConsole.UI.ConsolePage")
