#pragma once
// The profile's gallery of the player's contest designs: a grid of cells that fills the viewport
// at least, each finished contest's picture with its rating and place, empty cells locked; a
// picture missing on the device is rendered again from the server's design; pressing a cell
// shows its picture in full, or the locked-gallery popup for an empty one.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/LiveOpsCompletedEventData.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/kit/WenButton.h"

namespace Game {

/// One cell. Scene component (copied from the gallery's template); main thread.
class ProfileGalleryItem final : public Platform::Component {
public:
    ProfileGalleryItem() = default;
    /// A copy takes the scene's fields, not the state or listeners.
    ProfileGalleryItem(const ProfileGalleryItem& other);

    Platform::ObjectRef<Platform::Image> _previewImage, _cupImage;
    Platform::ObjectRef<Platform::GameObject> _ratingContainer, _cupAndPlaceContainer, _lockMarker, _loadingMarker;
    Platform::ObjectRef<Platform::Text> _ratingText, _placeText;
    Platform::ObjectRef<Wendax::UI::WenButton> _button;
    /// Per place from 1: the cup's sprite name, the place text's colour and localization key.
    std::vector<std::string> _cupSprites;
    std::vector<Platform::Color> _cupColors;
    std::vector<std::string> _placesTextsKeys;

    /// Raised by the cell's button with the cell.
    Platform::RecordEvent<ProfileGalleryItem&>& Clicked() { return _clicked; }

    /// Shows the record's picture (`sprite` the loaded one, none while it is missing), rating and,
    /// for a completed contest, its cup and place; then unlocks the cell.
    void Initialize(std::optional<UserDesignScreenshotData> screenshot, std::shared_ptr<const Platform::Sprite> sprite,
                    float rating, std::int32_t place, bool isCompleted);
    /// The picture made again: without a record or a picture the cell is hidden, else it shows it.
    Platform::Task<void> UpdatePreview(std::optional<UserDesignScreenshotData> screenshot);
    void SetLoading(bool on);
    void SetLocked(bool locked);
    bool IsLocked() const { return _isLocked; }
    const std::optional<UserDesignScreenshotData>& Screenshot() const { return _screenshot; }
    /// Drops the picture shown (it is loaded again on demand).
    void ReleasePreview();

protected:
    void Awake() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ProfileGalleryItem>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void ShowSprite(std::shared_ptr<const Platform::Sprite> sprite);

    std::optional<UserDesignScreenshotData> _screenshot;
    bool _isLocked = true;
    Platform::RecordEvent<ProfileGalleryItem&> _clicked;
    std::optional<Platform::Subscription> _click;
};

/// The full picture of a pressed cell. Scene component; main thread.
class ProfileGalleryPreviewHandler final : public Platform::Component {
public:
    Platform::ObjectRef<Platform::Image> _image;
    Platform::ObjectRef<Wendax::UI::UIBaseAnimatedElement> _view;
    Platform::ObjectRef<Wendax::UI::WenButton> _closeButton;

    void Show(std::shared_ptr<const Platform::Sprite> sprite);
    /// Plays the disappear animation, then deactivates the view.
    void Close();
    bool IsShown() const;

protected:
    void Awake() override;

private:
    Platform::GameObject& View();
    std::optional<Platform::Subscription> _close;
};

/// Says the gallery has no more designs; closes by itself after 3 s of game time. Scene
/// component; main thread.
class ProfileLockedGalleryPopup final : public Platform::Component {
public:
    static constexpr float ShowSeconds = 3.0f;

    Platform::ObjectRef<Platform::GameObject> _view;
    Platform::ObjectRef<Wendax::UI::UIBaseAnimatedElement> _animation;
    Platform::ObjectRef<Wendax::UI::WenButton> _closeButton;

    void Show();
    void Hide();
    bool IsShown() const;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::GameObject& View();
    std::optional<Platform::Subscription> _close;
};

/// The gallery. Scene component; main thread.
class ProfileGalleryController final : public Platform::Component {
public:
    /// Renders and saves the pictures of the designs with those server ids into their records;
    /// whether any changed. The contest manager's by default.
    using ServerPictures = std::function<Platform::Task<bool>(std::vector<std::string> designIds)>;

    Platform::ObjectRef<Platform::RectTransform> _viewport, _content;
    Platform::ObjectRef<Platform::GridLayoutGroup> _grid;
    Platform::ObjectRef<ProfileGalleryItem> _itemTemplate;
    Platform::ObjectRef<ProfileGalleryPreviewHandler> _preview;
    Platform::ObjectRef<ProfileLockedGalleryPopup> _lockedPopup;

    /// Makes the cells; the pictures load one after another in the background.
    void Initialize(std::vector<LiveOpsCompletedEventData> records);
    /// The number of cells for the viewport and that many records: the cells that fit it (at
    /// least one column), or whole rows enough for the records.
    static std::int32_t CellsCount(Platform::Vector2 viewport, const Platform::GridLayoutGroup& grid, std::int32_t records);
    void GalleryItem_Clicked(ProfileGalleryItem& item);
    /// Gives back the pictures of the cells from the settings' start index on.
    void UnloadPreviews();
    void AppendLock(bool isLocked);

    const std::vector<ProfileGalleryItem*>& Items() const { return _items; }
    /// The pictures are all loaded and the missing ones asked of the server.
    bool IsLoaded() const { return _loaded; }

    static void SetServerPictures(ServerPictures pictures);

protected:
    void OnDestroy() override;

private:
    Platform::Task<void> LoadItems();
    Platform::Task<void> LoadPreviewFromServer(std::vector<std::pair<Platform::ObjectRef<ProfileGalleryItem>, std::size_t>> missing);
    Platform::Task<void> ShowFullPicture(UserDesignScreenshotData screenshot);

    std::vector<LiveOpsCompletedEventData> _records;
    std::vector<ProfileGalleryItem*> _items;
    std::vector<Platform::Subscription> _clicks;
    bool _loaded = false;
    bool _destroyed = false;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::ProfileGalleryItem, "Game.ProfileGalleryItem")
PLATFORM_TYPE_NAME(Game::ProfileGalleryPreviewHandler, "Game.ProfileGalleryPreviewHandler")
PLATFORM_TYPE_NAME(Game::ProfileLockedGalleryPopup, "Game.ProfileLockedGalleryPopup")
PLATFORM_TYPE_NAME(Game::ProfileGalleryController, "Game.ProfileGalleryController")
