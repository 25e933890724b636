#pragma once
// Base of the developer console's headless widgets.
#include <optional>
#include <string>

namespace Vornis::DevConsole {

class ConsoleLayout;

/// One node of a console window's widget tree: visibility, interactability and width hints.
/// Widgets are owned by their layout; main thread only.
class ConsoleWidget {
public:
    virtual ~ConsoleWidget() = default;
    ConsoleWidget(const ConsoleWidget&) = delete;
    ConsoleWidget& operator=(const ConsoleWidget&) = delete;

    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// Visible, and so is every layout above it.
    bool IsShown() const;
    /// Shown and interactable along the whole chain of layouts: only then does input reach it.
    bool IsUsable() const;

    const std::optional<float>& FixedWidth() const { return _fixedWidth; }
    void SetFixedWidth(float width) { _fixedWidth = width; }
    const std::optional<float>& FlexibleWidth() const { return _flexibleWidth; }
    void SetFlexibleWidth(float weight) { _flexibleWidth = weight; }

    ConsoleLayout* Parent() const { return _parent; }
    /// The caption, title or text the widget shows; searches match on it. Empty by default.
    virtual std::string Text() const { return {}; }

protected:
    ConsoleWidget() = default;

private:
    friend class ConsoleLayout;
    ConsoleLayout* _parent = nullptr;
    bool _visible = true;
    bool _interactable = true;
    std::optional<float> _fixedWidth;
    std::optional<float> _flexibleWidth;
};

}  // namespace Vornis::DevConsole
