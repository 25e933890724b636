/*
 * Shows or hides the language selector according to the handler, and starts its element only when
 * switching is available; a null handler counts as not available.
 */
#include "contests/LocalizationServiceElementWrapper.h"

#include "contests/LocalizationServiceHandler.h"
#include "platform/scene/GameObject.h"

namespace Game {

void LocalizationServiceElementWrapper::Initialize(const std::shared_ptr<LocalizationServiceHandler>& handler) {
    const bool available = handler && handler->IsCurrentCultureSwitchAvailable();
    auto* view = _selector.Get() ? _selector.Get() : &GetGameObject();
    // Activation precedes the element's start, because the element may hide itself when it has no
    // languages, and a later activation could undo that.
    view->SetActive(available);
    if (!available) return;
    if (auto* element = _element.Get()) element->Initialize(handler);
}

}  // namespace Game
