/*
 * Holds the process-wide set of links and forwards calls to them, answering with an empty value,
 * or closing at once, where a link is empty.
 */
#include "catalogue/CatalogueLinks.h"

#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"

namespace Game {

namespace {

CatalogueLinks& Installed() {
    static CatalogueLinks links;
    // Registered once, on first use; the reset replaces the links with an empty set, after which
    // the fallbacks answer again.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Catalogue, [] { links = {}; });
    return links;
}

}  // namespace

const CatalogueLinks& CatalogueLinks::Current() { return Installed(); }
void CatalogueLinks::Install(CatalogueLinks links) { Installed() = std::move(links); }

std::string CatalogueLinks::DecorationIcon(DecorationCategoryType type) {
    const auto& link = Current().DecorationCategoryIcon;
    return link ? link(type) : std::string();
}

std::optional<FurnitureCategoryCatalogSettings> CatalogueLinks::Furniture(RedecorCategoryType type) {
    const auto& link = Current().FurnitureCategory;
    return link ? link(type) : std::nullopt;
}

void CatalogueLinks::PacksStore(const PacksStoreRequest& request, std::function<void()> closed) {
    if (const auto& open = Current().OpenPacksStore) {
        // `closed` is handed over here, so the return matters: the fallback below must not run it
        // a second time.
        open(request, std::move(closed));
        return;
    }
    Platform::Console::Log("Catalogue: PacksStoreScreen (" + request.ActionSource +
                           ") is not built yet: closed at once");
    if (closed) closed();
}

}  // namespace Game
