/*
 * Both scene callbacks go through one check against the remembered state, so destruction after a
 * reported pause raises nothing more.
 */
#include "mail/offers/OffersServiceEventsHandler.h"

namespace Wendax::Offers {

void OffersServiceEventsHandler::OnApplicationPause(bool paused) { Report(paused); }

void OffersServiceEventsHandler::OnDestroy() { Report(true); }

void OffersServiceEventsHandler::Report(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    _applicationPause.Raise(paused);
}

}  // namespace Wendax::Offers
