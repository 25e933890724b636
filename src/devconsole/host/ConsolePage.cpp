/*
 * Holds a page's widgets and its links to the scene objects that show it, and offers a factory
 * that builds a page from a resource. Visibility, interaction and layout calls go through Get,
 * which turns a vanished object into an exception. Widgets are kept as bare pointers, so the page
 * does not own them.
 */
#include "devconsole/host/ConsolePage.h"

#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"

namespace Vornis::DevConsole::UI {

namespace {

template <class T>
T& Get(const Platform::ObjectRef<T>& reference, const char* field) {
    T* object = reference.Get();
    if (!object) throw Platform::InvalidOperationException(std::string("The console page's ") + field + " is gone.");
    return *object;
}

}  // namespace

void ConsolePage::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_rectTransform);
    remap.Remap(_contentRoot);
    remap.Remap(_canvasGroup);
}

// Null means complete; otherwise the first empty field in this order is named.
const char* ConsolePage::MissingReference() const {
    if (!_rectTransform.Get()) return "ConsolePage._rectTransform";
    if (!_contentRoot.Get()) return "ConsolePage._contentRoot";
    if (!_canvasGroup.Get()) return "ConsolePage._canvasGroup";
    return nullptr;
}

void ConsolePage::AddWidget(IConsoleWidget* widget) {
    if (!widget) throw Platform::NullReferenceException();
    // Fetched before the list grows, so a missing content root throws with the page unchanged.
    auto& content = ContentRoot();
    _widgets.push_back(widget);
    auto& rect = widget->RectTransform();
    rect.GetGameObject().SetParent(&content.GetGameObject(), false);
    // The local scale survives the re-parenting, so it is set to 1 here.
    rect.GetTransform().SetLocalScale({1, 1, 1});
}

Platform::RectTransform& ConsolePage::RectTransform() const { return Get(_rectTransform, "_rectTransform"); }
Platform::RectTransform& ConsolePage::ContentRoot() const { return Get(_contentRoot, "_contentRoot"); }
bool ConsolePage::Visible() const { return RectTransform().GetGameObject().ActiveSelf(); }
void ConsolePage::SetVisible(bool value) { RectTransform().GetGameObject().SetActive(value); }
bool ConsolePage::Interactable() const { return Get(_canvasGroup, "_canvasGroup").Interactable(); }
void ConsolePage::SetInteractable(bool value) { Get(_canvasGroup, "_canvasGroup").SetInteractable(value); }

}  // namespace Vornis::DevConsole::UI

namespace Vornis::DevConsole::ConsolePageExtensions {

IConsolePage& AddPage(IDevConsoleDesigner& designer, const std::string& title, bool scrollable) {
    auto& page = InternalResources::CreateFromResource<UI::ConsolePage>(scrollable ? "Pages/ScrollableEmptyPage" : "Pages/EmptyPage");
    // Titled first, so the designer already receives the page with its name.
    page.SetTitle(title);
    designer.AddPage(page);
    return page;
}

}  // namespace Vornis::DevConsole::ConsolePageExtensions
