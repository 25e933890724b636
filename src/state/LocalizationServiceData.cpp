/*
 * Binds the chosen culture to its save element, which is written once a value is set, even if that
 * value is an empty string.
 */
#include "state/LocalizationServiceData.h"

namespace Game {

void LocalizationServiceData::Describe(Platform::Members<LocalizationServiceData>& m) {
    m.Field("CurrentCultureName", &LocalizationServiceData::CurrentCultureName)
        .WriteIf([](const LocalizationServiceData& data) { return data.CurrentCultureName.has_value(); });
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::LocalizationServiceData);
