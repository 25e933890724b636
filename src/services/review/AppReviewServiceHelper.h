#pragma once
// The game's rules for asking the player for a store review.
#include <memory>

#include "services/review/IAppReviewGameData.h"

namespace Game {

/// Rules on top of the process-wide app review service: a review is asked for once the player
/// has reached the settings' level and none was asked for before. Without game data (no save
/// loaded yet) the save counts as having no record and the filter refuses. Main thread only.
class AppReviewServiceHelper {
public:
    /// The game's data the rules read; null while the save is not loaded.
    static void SetGameData(std::shared_ptr<IAppReviewGameData> data);

    /// The review service reports a request, or the save records one.
    static bool HasReviewRequests();
    /// False when a review was requested before; else the review service's answer (its enable
    /// state and its filter). Asked by the level result screen before offering a review.
    static bool IsReviewRequestAllowed();
    /// The level number has reached the settings' threshold. The review service's filter.
    static bool ReviewRequestsFilter();
    /// Asks the review service for a review; when it asked the platform, shows the banner.
    static void TryRequestReview();
    /// Reconciles the save with the review service once the game layer is set up: a save that
    /// records a request the platform lost tells the platform it was reviewed; a platform request
    /// the save lacks is recorded in the save.
    static void ValidateReviewStatus();
};

}  // namespace Game
