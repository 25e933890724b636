#pragma once
// What a server mail provider (or its test variant) is built with.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "mail/GalvoraLetterModel.h"
#include "mail/ILetter.h"
#include "platform/core/TimeSpan.h"

namespace Galvora {
class IUserDataProvider;
}

namespace Wendax::Mail {

struct GalvoraMailProviderConfig {
    using Factory = std::function<LetterPtr(const GalvoraLetterModel&)>;

    /// Letter format versions the game understands, each once, in the order added; sent with
    /// every fetch (the single version 1 when there are none).
    const std::vector<std::int32_t>& Versions() const { return _versions; }
    void AddVersions(std::initializer_list<std::int32_t> versions) {
        for (auto version : versions)
            if (std::find(_versions.begin(), _versions.end(), version) == _versions.end()) _versions.push_back(version);
    }

    /// Writes the player's user data before each fetch.
    std::shared_ptr<Galvora::IUserDataProvider> UserDataProvider;
    /// Builds the letter of a model; none builds a GalvoraLetter.
    Factory LettersFactory;
    /// Sent with every fetch as the server's localisation fallback flag.
    bool EnableLocalizationFallback = true;
    bool AutoSync = true;
    /// Raised to 3 minutes when shorter.
    std::optional<Platform::TimeSpan> AutoSyncPeriod = Platform::TimeSpan::FromMinutes(10);

private:
    std::vector<std::int32_t> _versions;
};

}  // namespace Wendax::Mail
