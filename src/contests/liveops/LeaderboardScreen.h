#pragma once
// A finished contest's results: the player's design large with its rating and place, the list of
// all designs with the player's row climbing from the bottom to its place, any row tapped shown
// large, then the reward state where the player claims the contest's experience and rewards, and
// the result screen (progress, and the cup for places 1 to 3). The rows' pictures load one after
// another in the background through the room pictures; continuing or closing stops that and
// unloads the room. The scene is the content document "assets/Local/LeaderboardScreen.json".
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contests/liveops/LiveOpsLeaderboardItem.h"
#include "contests/liveops/LiveOpsStartPopup.h"
#include "platform/core/Event.h"
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "store/StoreOffers.h"
#include "ui/kit/FlareFx.h"
#include "ui/kit/GoodJobHandler.h"
#include "ui/kit/RoundedRectImage.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreen.h"

namespace Game {

namespace Contests {
class LiveOpsEvent;
}

/// What the climb of the player's row does: swaps with the rows above it, one step each, while the
/// list scrolls towards the place; then the rows' pictures start after a delay (a second longer
/// for places 1 to 3, which also get the confetti).
struct LeaderboardClimbPlan {
    /// Rows of the list (the player's included).
    std::int32_t RowCount = 0;
    /// The player's 0-based place.
    std::int32_t Place = 0;
    std::int32_t Swaps = 0;
    bool Scrolls = false;
    /// The list's vertical normalised position at the end (1 the top).
    float ScrollTarget = 0;
    float ScrollDuration = 0;
    bool Confetti = false;
    float PicturesDelay = 0;

    static LeaderboardClimbPlan For(std::int32_t place, std::int32_t rowCount, float step);
};

/// One row of the list. Scene component; main thread.
class LeaderboardRow final : public Platform::Component {
public:
    LeaderboardRow() = default;
    LeaderboardRow(const LeaderboardRow& other);

    void Initialize(const LiveOpsLeaderboardItem& item, std::int32_t place);
    /// 0-based: places 0-2 show their medal, later places their 1-based number.
    void SetPlace(std::int32_t place);
    void SetCurrentUser();
    void SetActive(bool isActive) { GetGameObject().SetActive(isActive); }
    void SetVisible(bool isVisible);
    /// Activates the row and loads its picture unless loaded (beside the caller).
    void StartLoadingScreenshot();
    /// Loads the picture unless loaded: the saved one, else one taken of its design in the loaded
    /// room. Marked loaded also when there is neither or no picture came.
    Platform::Task<void> StartLoadingScreenshotRoutine(Platform::CancellationToken token = {});
    void PlayFX();
    void Select() { _selected.Raise(*this); }

    Platform::Event<LeaderboardRow&>& Selected() { return _selected; }
    const LiveOpsLeaderboardItem& LeaderboardItem() const { return _leaderboardItem; }
    const std::shared_ptr<const Platform::Sprite>& View() const { return _view; }
    void SetView(std::shared_ptr<const Platform::Sprite> view);
    bool IsLoading() const { return _isLoading; }
    void SetIsLoading(bool loading);
    bool IsLoaded() const { return _isLoaded; }
    std::int32_t Place() const { return _place; }
    std::int32_t UIPlace() const { return _place + 1; }

    Platform::ObjectRef<Platform::GameObject> _loading;
    Platform::ObjectRef<Platform::Image> _userLevelView, _userAvatarImage, _placeImage;
    Platform::ObjectRef<Platform::Text> _placeText, _userName, _voteTextRating, _debugInfo;
    std::array<std::shared_ptr<const Platform::Sprite>, 3> _placeImages;
    Platform::ObjectRef<Platform::CanvasGroup> _canvasGroup;
    Platform::ObjectRef<Wendax::UI::RoundedRectImage> _background;
    Platform::Color _currentUserBackgroundColor{0.35f, 0.6f, 1, 1};
    Platform::ObjectRef<Wendax::UI::WenButton> _button;
    Platform::ObjectRef<Wendax::UI::UIFlareFx> _flareFx;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LeaderboardRow>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;

private:
    LiveOpsLeaderboardItem _leaderboardItem;
    std::shared_ptr<const Platform::Sprite> _view;
    std::int32_t _place = 0;
    bool _isLoading = false;
    bool _isLoaded = false;
    Platform::Event<LeaderboardRow&> _selected;
    Platform::Subscription _click;
};

struct LeaderboardScreenInput {
    std::shared_ptr<Contests::LiveOpsEvent> LiveOpsEvent;
};

/// Loaded as the scene "LeaderboardScreen". Main thread.
class LeaderboardScreen final : public Wendax::UIScreen<LeaderboardScreen, LeaderboardScreenInput> {
public:
    static constexpr const char* SceneName = "LeaderboardScreen";
    static constexpr const char* RewardPlacement = "liveops_leaderboard_reward";
    static constexpr float StepDuration = 0.3f;
    static constexpr float RowHeight = 180.0f;
    static constexpr float TopPlacesPicturesDelay = 1.0f;

    void OnContinueClick();
    void OnClaimClick();
    void InternalClose();
    void ForceClose() { InternalClose(); }
    void Close(const std::any& result) override;

    const std::vector<LeaderboardRow*>& Rows() const { return _leaderboardRows; }
    LeaderboardRow* LocalUserRow() const { return _localUserLeaderboardRow.Get(); }
    const std::optional<LeaderboardClimbPlan>& Climb() const { return _climb; }
    std::int32_t SwapsDone() const { return _swapsDone; }
    bool RowsPicturesLoading() const { return _picturesRunning; }
    /// The row shown large.
    const LeaderboardRow* MainPreviewRow() const { return _mainPreview.Get(); }

    Platform::ObjectRef<Wendax::UI::WenButton> _continueButton, _claimButton;
    Platform::ObjectRef<LeaderboardRow> _leaderboardRowTemplate;
    Platform::ObjectRef<Platform::Image> _userLevelView, _userAvatarImage;
    std::vector<Platform::ObjectRef<Platform::Text>> _voteTextRating;
    Platform::ObjectRef<Platform::Text> _placeText, _userName;
    Platform::ObjectRef<Platform::RectTransform> _mainViewLoadingContainer, _userRowRoot, _leaderboardLoadingContainer;
    Platform::ObjectRef<Platform::ScrollRect> _scrollRect;
    Platform::ObjectRef<Platform::RectTransform> _scrollViewContentRoot;
    Platform::ObjectRef<Platform::VerticalLayoutGroup> _verticalLayoutGroup;
    Platform::ObjectRef<Platform::CanvasGroup> _viewAvatarGroup;
    Platform::ObjectRef<Platform::RectTransform> _leaderBoardState, _rewardState, _rewardRoot;
    Platform::ObjectRef<LiveopsRewardItem> _rewardTemplate;
    Platform::ObjectRef<StoreProductPurchaseFeedbackHandler> _productFeedbackHandler;
    Platform::ObjectRef<Wendax::UI::UIBaseAnimatedElement> _leaderboardAnimation, _rewardAnimation;
    Platform::ObjectRef<Wendax::UI::GoodJobHandler> _goodJobHandler;

protected:
    void OnLoaded(const LeaderboardScreenInput& parameters) override;
    void OnDestroy() override;

private:
    Platform::Task<void> LeaderboardRoutine(Platform::CancellationToken token);
    void InitializeRows(const std::vector<LiveOpsLeaderboardItem>& list);
    void StoreRatingAndPlace();
    Platform::Task<void> LoadMainScreenshot(Platform::CancellationToken token);
    void ShowFullList();
    Platform::Task<void> ShowRowWithAnimation(float duration, std::int32_t placeToMove, Platform::CancellationToken token);
    void SetMainPreviewData(LeaderboardRow& row);
    void OnRowSelected(LeaderboardRow& row);
    void StartRowsPictures(float delay);
    Platform::Task<void> LoadRowsScreenshots(float delay, Platform::CancellationToken token);
    void StopRowsPictures();
    void ShowResultScreen();

    LeaderboardScreenInput _parameters;
    std::vector<LeaderboardRow*> _leaderboardRows;
    std::vector<LiveopsRewardItem*> _rewardItems;
    Platform::ObjectRef<LiveopsRewardItem> _xpItem;
    LiveOpsLeaderboardItem _currentUserLeadeboardItem;
    Platform::ObjectRef<LeaderboardRow> _localUserLeaderboardRow;
    Platform::ObjectRef<LeaderboardRow> _mainPreview;
    std::vector<std::shared_ptr<const RoomDesign>> _allRoomDesigns;
    std::optional<LeaderboardClimbPlan> _climb;
    std::int32_t _swapsDone = 0;
    std::int32_t _userPlace = 0;
    bool _closing = false;
    bool _picturesRunning = false;
    std::shared_ptr<Platform::CancellationTokenSource> _life = std::make_shared<Platform::CancellationTokenSource>();
    std::shared_ptr<Platform::CancellationTokenSource> _pictures;
    std::vector<Platform::Subscription> _subscriptions;
};

namespace LeaderboardScreenContent {
/// Registers the screen's scene with the screen documents (the composition root calls it once).
void Register();
void BuildLeaderboardScreen(Platform::GameObject& root);
}  // namespace LeaderboardScreenContent

}  // namespace Game

PLATFORM_TYPE_NAME(Game::LeaderboardRow, "Game.LeaderboardRow")
PLATFORM_TYPE_NAME(Game::LeaderboardScreen, "Game.LeaderboardScreen")
