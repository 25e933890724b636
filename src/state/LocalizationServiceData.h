#pragma once
// The player save's element "LocalizationServiceData": the culture the player chose. What it does
// not declare is kept as it was read (see OpenRecord).
#include <optional>
#include <string>

#include "state/OpenRecord.h"

namespace Game {

/// None until the player chooses a culture.
class LocalizationServiceData : public OpenRecord<LocalizationServiceData> {
public:
    std::optional<std::string> CurrentCultureName;

    static void Describe(Platform::Members<LocalizationServiceData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::LocalizationServiceData);
