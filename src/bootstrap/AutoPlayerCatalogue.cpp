// The scripted player on the map's items catalogue, by touches only: once a run, on a map no
// tutorial holds and whose catalogue button takes touches and shows its New badge (or, without
// one, once every level is played), it touches that button, waits until the decorations in view
// show their icons (or a while), reads the tab it opened on with its cells and badges, looks at it
// a moment and touches its close button.
#include <string>

#include "bootstrap/AutoPlayer.h"
#include "catalogue/CatalogNotificationBadge.h"
#include "catalogue/CatalogViews.h"
#include "catalogue/DecorationUIItem.h"
#include "catalogue/ItemsCatalogScreen.h"
#include "decor/PackCells.h"
#include "decor/RedecorVariant.h"
#include "map/RenovationMapScreen.h"
#include "map/ui/MapButtons.h"
#include "platform/core/Console.h"
#include "platform/input/InputScript.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

namespace {

const char* TabName(const ItemsCatalogScreen& screen) {
    const auto* shown = screen.VisibleCatalog();
    if (shown && shown == screen._new.Get()) return "New";
    if (shown && shown == screen._decorations.Get()) return "Decor";
    if (shown && shown == screen._furniture.Get()) return "Furniture";
    return "none";
}

int Badge(const Platform::ObjectRef<BigCatalogTabItem>& tab) { return tab ? tab->NotificationsCount() : -1; }

/// The decoration cells of the shown view that overlap its viewport, and how many of them show
/// their icon.
std::pair<int, int> DecorationsInView(ItemsCatalogScreen& screen) {
    auto* view = screen.VisibleCatalog();
    auto* scroll = view ? view->_itemsScroll.Get() : nullptr;
    const auto* viewport = scroll ? scroll->GetComponent<Platform::RectTransform>() : nullptr;
    if (!viewport) return {0, 0};
    const auto area = viewport->RectInRoot();
    int inView = 0, shown = 0;
    view->ForeachVisibleUIItem<DecorationUIItem>([&](DecorationUIItem& cell) {
        const auto* rect = cell.GetComponent<Platform::RectTransform>();
        if (!rect || !rect->RectInRoot().Overlaps(area)) return;
        ++inView;
        if (cell.IsContentLoaded() && cell.ItemIcon() && cell.ItemIcon()->GetGameObject().ActiveSelf()) ++shown;
    });
    return {inView, shown};
}

}  // namespace

bool AutoPlayer::PlayItemsCatalogue(RenovationMapScreen& map, bool evenWithoutNews) {
    if (_catalogueStep == CatalogueStep::Done) return false;
    if (_touches && !_touches->Finished()) return true;
    auto* screen = Wendax::UIScreenLayout::FindScreen<ItemsCatalogScreen>();
    switch (_catalogueStep) {
        case CatalogueStep::NotTried: {
            // Only on a free map: no tutorial's hand, no screen over it.
            const auto& screens = Wendax::UIScreenLayout::Screens();
            const auto* top = screens.empty() ? nullptr : dynamic_cast<const Platform::Component*>(screens.back());
            if (map.TutorialTapTarget() || top != &map) {
                _catalogueWatchSince = -1;
                return false;
            }
            auto* button = map.GetGameObject().GetComponentInChildren<RenovationMapCatalogButton>();
            auto* pressed = button ? button->_button.Get() : nullptr;
            const auto* rect = pressed ? pressed->GetComponent<Platform::RectTransform>() : nullptr;
            // The map's buttons panel comes with the first completed mission: a later visit then.
            if (!rect || !pressed->IsInteractable() || !pressed->GetGameObject().ActiveInHierarchy()) return false;
            // What is new to look at shows on the button's badge.
            const auto* badge = button->GetGameObject().GetComponentInChildren<CatalogNotificationBadge>(true);
            const bool news = badge && badge->ActiveNotificationType() == Wendax::UI::NotificationType::New;
            if (!news && !evenWithoutNews) return false;
            // The map is watched a moment first: what the last trip brought (a level-up's screen)
            // shows before the catalogue is opened. Calls that stop start the watch again.
            if (_catalogueWatchSince < 0 || _clock - _catalogueLastWatch > 0.5) _catalogueWatchSince = _clock;
            _catalogueLastWatch = _clock;
            if (_clock - _catalogueWatchSince < CatalogueWatchSeconds) {
                WaitFor("the map to settle before the catalogue");
                return true;
            }
            Say(news ? "the map's catalogue button shows new items: touching it" : "touching the map's catalogue button");
            Tap(*rect);
            _catalogueStep = CatalogueStep::Opening;
            _catalogueFrames = 0;
            return true;
        }
        case CatalogueStep::Opening: {
            // The icons in view are waited for, ten seconds of frames at most.
            const bool open = screen && screen->Interactable();
            const auto [inView, shown] = open ? DecorationsInView(*screen) : std::pair<int, int>{0, 0};
            if (!open || shown < inView) {
                if (++_catalogueFrames <= 600) return true;
                if (!open) {
                    Platform::Console::LogError("AutoPlayer: the items catalogue did not open");
                    _catalogueStep = CatalogueStep::Done;
                    return false;
                }
                Platform::Console::LogWarning("AutoPlayer: the items catalogue shows " + std::to_string(shown) + " of " +
                                              std::to_string(inView) + " decoration icons in view");
            }
            auto* view = screen->VisibleCatalog();
            std::size_t decorations = 0, furniture = 0, packs = 0;
            if (view) {
                view->ForeachVisibleUIItem<DecorationUIItem>([&](DecorationUIItem&) { ++decorations; });
                view->ForeachVisibleUIItem<RedecorVariant>([&](RedecorVariant&) { ++furniture; });
                view->ForeachVisibleUIItem<DecorationPackUIItem>([&](DecorationPackUIItem&) { ++packs; });
            }
            Say(std::string("the items catalogue is open on ") + TabName(*screen) + ": " + std::to_string(decorations) +
                " decoration, " + std::to_string(furniture) + " furniture and " + std::to_string(packs) +
                " pack cells, icons in view " + std::to_string(shown) + " of " + std::to_string(inView) + ", badges New " +
                std::to_string(Badge(screen->_newTab)) + ", Decor " + std::to_string(Badge(screen->_decorTab)) +
                ", Furniture " + std::to_string(Badge(screen->_furnitureTab)));
            _catalogueStep = CatalogueStep::Looking;
            _catalogueFrames = 0;
            return true;
        }
        case CatalogueStep::Looking: {
            // A moment for the screen to be seen (and photographed at rest) before it closes.
            if (screen && ++_catalogueFrames <= 120) return true;
            auto* close = screen ? screen->_closeButton.Get() : nullptr;
            const auto* rect = close ? close->GetComponent<Platform::RectTransform>() : nullptr;
            if (!rect) {
                if (screen) Platform::Console::LogError("AutoPlayer: the items catalogue has no close button");
                _catalogueStep = CatalogueStep::Done;
                return false;
            }
            Say("touching the items catalogue's close button");
            Tap(*rect);
            _catalogueStep = CatalogueStep::Closing;
            _catalogueFrames = 0;
            return true;
        }
        case CatalogueStep::Closing:
            if (screen && ++_catalogueFrames <= 600) return true;
            if (screen) Platform::Console::LogError("AutoPlayer: the items catalogue did not close");
            else
                Say("the items catalogue closed");
            _catalogueStep = CatalogueStep::Done;
            return false;
        case CatalogueStep::Done: return false;
    }
    return false;
}

}  // namespace Game
