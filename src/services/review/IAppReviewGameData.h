#pragma once
// What the game's review rules read and change outside the review service.

namespace Game {

/// The player's save, the settings hub's threshold and the ads banner, as the review rules see
/// them; the game layer implements it over its save record, settings hub and ads facade.
class IAppReviewGameData {
public:
    virtual ~IAppReviewGameData() = default;
    /// The player's current level number.
    virtual int LevelNumber() const = 0;
    /// The save's record that a review was already requested.
    virtual bool HasReviewRequests() const = 0;
    virtual void SetHasReviewRequests(bool value) = 0;
    /// The settings hub's level number from which a review may be requested.
    virtual int ShowRateAppAfterLevel() const = 0;
    /// Asks the ads facade to show its banner.
    virtual void ShowBanner() = 0;
};

}  // namespace Game
