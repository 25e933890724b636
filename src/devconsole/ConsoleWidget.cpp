/*
 * Answers both queries by walking the parent links up to the root, so a flag changed on a layout
 * affects its descendants without being copied to them.
 */
#include "devconsole/ConsoleWidget.h"

#include "devconsole/ConsoleLayout.h"

namespace Vornis::DevConsole {

bool ConsoleWidget::IsShown() const {
    for (const ConsoleWidget* widget = this; widget; widget = widget->_parent)
        if (!widget->_visible) return false;
    return true;
}

bool ConsoleWidget::IsUsable() const {
    for (const ConsoleWidget* widget = this; widget; widget = widget->_parent)
        if (!widget->_visible || !widget->_interactable) return false;
    return true;
}

}  // namespace Vornis::DevConsole
