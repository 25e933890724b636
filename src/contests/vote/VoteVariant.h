#pragma once
// The voting popup's pieces: a page's two pictures as the popup caches them, the card that shows
// one design (its picture while the player chooses, then the designer, avatar and stars), the
// card's star row, the row of page dots and the first-time explanation overlay.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contests/liveops/LiveOpsLeaderboardItem.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Event.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/kit/RoundedRectImage.h"
#include "ui/kit/StarsProgress.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/kit/WenButton.h"

namespace Game {

enum class VoteVariantStage : std::int32_t { Select = 0, Result = 1, Reward = 2, CoolDown = 3 };

/// One design of a page: its picture once made, its room and design number.
class VoteVariantScreenshotData {
public:
    VoteVariantScreenshotData() = default;
    VoteVariantScreenshotData(const VoteVariantScreenshotData&) = delete;
    VoteVariantScreenshotData& operator=(const VoteVariantScreenshotData&) = delete;

    const std::shared_ptr<Platform::Sprite>& Sprite() const { return _sprite; }
    /// Also marks the entry loaded.
    void SetSprite(std::shared_ptr<Platform::Sprite> sprite);
    bool IsLoaded() const { return _isLoaded; }
    const std::string& RoomId() const { return _roomId; }
    std::int32_t DesignN() const { return _designN; }
    void SetData(std::string roomId, std::int32_t designN);
    /// Lets the picture and its texture go.
    void Dispose();

private:
    std::shared_ptr<Platform::Sprite> _sprite;
    bool _isLoaded = false;
    std::string _roomId;
    std::int32_t _designN = 0;
};

using VoteVariantScreenshot = std::shared_ptr<VoteVariantScreenshotData>;

/// One page of a cycle: its two designs once a loading started.
class VoteVariantPageData {
public:
    bool HasScreenshots() const { return !Screenshots.empty(); }
    void InitializeScreenshotPool(std::int32_t count);
    void MarkForUnload() { _markedForUnload = true; }
    bool MarkedForUnload() const { return _markedForUnload; }
    /// Disposes every entry, empties the list and clears the mark.
    void ClearScreenshots();

    std::vector<VoteVariantScreenshot> Screenshots;

private:
    bool _markedForUnload = false;
};

/// What the popup gives a card.
struct VoteVariantData {
    VoteVariantScreenshot Screenshot;
    std::shared_ptr<const std::vector<LiveOpsLeaderboardItem>> Candidates;
    std::int32_t Index = 0;
    bool IsSelected = false;

    /// The candidate at the index, or none while the list is shorter.
    const LiveOpsLeaderboardItem* Candidate() const;
};

/// A star of the card's row: the fill image while partly full, the complete image when full.
class RenovationVoteRatingItem final : public Wendax::UI::StarsProgressItem {
public:
    RenovationVoteRatingItem() = default;
    RenovationVoteRatingItem(const RenovationVoteRatingItem&) = default;
    void SetProgressImmediate(float progress) override;

    Platform::ObjectRef<Platform::Image> _completeImage;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RenovationVoteRatingItem>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

/// The card's star row. Main thread.
class RenovationVoteRating final : public Platform::Component {
public:
    RenovationVoteRating() = default;
    RenovationVoteRating(const RenovationVoteRating&) = default;

    /// Makes the stars unless they exist.
    void Prepare();
    /// The row's progress: the rating over the number of stars within 0..1 (0 without stars).
    void SetRating(float ratingValue);
    static float ProgressFor(float ratingValue, std::int32_t stars);

    Platform::ObjectRef<Wendax::UI::StarsProgress> _starsProgress;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RenovationVoteRating>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_starsProgress); }
};

/// One card of a page. Main thread.
class VoteVariant final : public Platform::Component {
public:
    VoteVariant() = default;
    VoteVariant(const VoteVariant& other);

    Platform::Event<VoteVariant&> Selected;

    void Select();
    void Initialize(VoteVariantData data, VoteVariantStage stage);
    void SetStage(bool isSelected, VoteVariantStage stage);
    void AnimateIn();
    void AnimateOut();

    bool IsLoading() const { return _isLoading; }
    void SetIsLoading(bool loading);
    bool IsServerDesign() const { return _isServerDesign; }
    const std::string& ServerDesignId() const { return _serverDesignId; }
    const std::string& RoomId() const { return _roomId; }
    std::int32_t DesignN() const { return _designN; }
    float RatingValue() const { return _ratingValue; }
    const VoteVariantData& Data() const { return _data; }

    Platform::ObjectRef<Wendax::UI::RoundedRectSourceImage> _designImage;
    Platform::ObjectRef<Platform::Image> _designShade, _outline, _selectedMark, _avatarImage;
    Platform::ObjectRef<Platform::GameObject> _loading, _avatarContainer;
    Platform::ObjectRef<Wendax::UI::WenButton> _button, _infoButton;
    Platform::ObjectRef<RenovationVoteRating> _rating;
    Platform::ObjectRef<Platform::Text> _ratingText, _nameText, _debugText;
    Platform::ObjectRef<Wendax::UI::UIBaseAnimatedElement> _animation;
    bool _designPreviewAvailable = false;
    Platform::Color _selectedOutlineColor{1.0f, 0.8f, 0.2f, 1.0f};

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<VoteVariant>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void StopWaits();
    /// True once the candidate showed.
    bool TryShowCandidate();
    bool TryShowScreenshot();

    VoteVariantData _data;
    bool _waitCandidate = false, _waitScreenshot = false;
    bool _isLoading = false;
    float _ratingValue = 0;
    bool _isServerDesign = false;
    std::string _serverDesignId, _roomId;
    std::int32_t _designN = 0;
    Platform::Subscription _click;
};

/// The page dots. Main thread.
class VoteSelectorsHandler final : public Platform::Component {
public:
    VoteSelectorsHandler() = default;
    VoteSelectorsHandler(const VoteSelectorsHandler& other)
        : Component(other), _activeColor(other._activeColor), _inactiveColor(other._inactiveColor) {}

    /// The dot of `page` in the active colour, every other in the inactive one; the images below
    /// it (its own included) are collected on first use.
    void Initialize(std::int32_t page);
    const std::vector<Platform::ObjectRef<Platform::Image>>& Dots() const { return _images; }

    Platform::Color32 _activeColor{255, 255, 255, 255};
    Platform::Color32 _inactiveColor{255, 255, 255, 90};

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<VoteSelectorsHandler>(*this); }

private:
    std::vector<Platform::ObjectRef<Platform::Image>> _images;
    bool _collected = false;
};

/// The explanation over the popup while the vote tutorial is pending; it never clears the
/// tutorial's flag. Main thread.
class VotePopupTutorial final : public Platform::Component {
public:
    VotePopupTutorial() = default;
    VotePopupTutorial(const VotePopupTutorial& other);

    /// Shows the overlay, its entrance and the tutorial clip while the save's flag is set.
    void ShowTutorialIfNeeded();
    void Close();

    std::vector<Platform::ObjectRef<Wendax::UI::WenButton>> _continueButtons;
    Platform::ObjectRef<Platform::AnimationPlayer> _animationPlayer;
    Platform::AnimationClip _tutorialClip{"vote_tutorial", 1.5f, Platform::WrapMode::Loop};
    Platform::ObjectRef<Wendax::UI::UIBaseAnimatedElement> _viewAnimation;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<VotePopupTutorial>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Platform::Subscription> _clicks;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RenovationVoteRatingItem, "Game.RenovationVoteRatingItem")
PLATFORM_TYPE_NAME(Game::RenovationVoteRating, "Game.RenovationVoteRating")
PLATFORM_TYPE_NAME(Game::VoteVariant, "Game.VoteVariant")
PLATFORM_TYPE_NAME(Game::VoteSelectorsHandler, "Game.VoteSelectorsHandler")
PLATFORM_TYPE_NAME(Game::VotePopupTutorial, "Game.VotePopupTutorial")
