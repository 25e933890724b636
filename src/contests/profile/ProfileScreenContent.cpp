// The profile screen's scene: the document's objects with the screen's components, and the
// gallery cell's looks per place read from the document's "GalleryCell" entry by entry.
#include "contests/liveops/LiveOpsScreensContent.h"
#include "contests/profile/ProfileHandler.h"
#include "contests/profile/ProfileNotificationBadges.h"
#include "contests/profile/ProfileScreen.h"
#include "economy/ContentAssetReading.h"
#include "platform/core/Console.h"
#include "platform/data/JsonText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFields.h"
#include "platform/storage/Resources.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "screens/ContentParts.h"
#include "ui/kit/NotificationBadgeKinds.h"
#include "ui/kit/RoundedRectImage.h"
#include "ui/kit/UiColours.h"
#include "ui/screens/ScreenDocument.h"

namespace Game {

namespace {

// Register hands this path to the screen documents, and ReadGalleryCellLooks loads the same file a
// second time for its "GalleryCell" entry, so both have to go on naming one document.
constexpr const char* ProfileDocumentPath = "assets/Local/ProfileScreen.json";

using ContentParts::Place;
using ContentParts::SpriteNamed;
using ContentParts::Stretch;
namespace Colours = Wendax::UI::UiColours;

/// A badge of the kind in the button's top right corner, with its Free and New views.
template <class TBadge>
void CornerBadge(Platform::GameObject& button) {
    // The badge is created here and not taken from the document, so it needs no path in
    // BuildScreen's list. Centred 35 out on each axis and 40 wide, it covers 15 to 55: past the
    // edge of an 80 wide button by 15 and of a 90 wide one by 10.
    auto& badge = button.CreateChild("NotificationBadge");
    Place(badge, {35, 35}, {40, 40});
    badge.AddComponent<TBadge>();
    Wendax::UI::AddNotificationBadgeViews(badge, {40, 40});
}

/// A window's or card's picture in its colour.
Platform::Image& Back(Platform::GameObject& object, const char* sprite, Platform::Color colour) {
    // The image is returned so that a caller can go on changing it: the gallery cell and the
    // avatar item switch its touches off, while the windows leave that setting as it is.
    auto& image = object.AddComponent<Platform::Image>();
    image.SetSprite(SpriteNamed(sprite));
    image.SetColor(colour);
    return image;
}

/// A picture that takes no touches.
Platform::Image& Mark(Platform::GameObject& object, const char* sprite) {
    auto& image = object.AddComponent<Platform::Image>();
    // A null sprite leaves the image empty. The cup and the avatar picture are built that way,
    // because what they show depends on the design's place or on the avatar.
    if (sprite) image.SetSprite(SpriteNamed(sprite));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

/// The cell's lists from the document; an entry that does not fit is logged with its path and
/// left out.
void ReadGalleryCellLooks(ProfileGalleryItem& cell) {
    // Without the document the cell's three lists stay as they were and the build goes on; only a
    // document that fails to parse is logged here.
    const auto text = Platform::Resources::LoadText(ProfileDocumentPath);
    if (!text) return;
    Platform::JsonValue document;
    // An exception let out of here would end BuildScreen halfway, with the gallery's template, the
    // avatar popup, the preview and the locked popup not yet wired.
    try {
        document = Platform::JsonText::Parse(*text);
    } catch (const std::exception& error) {
        Platform::Console::LogError(std::string(ProfileScreen::SceneName) + ": " + error.what());
        return;
    }
    // A document whose top level is an array or a plain value gives end(), the same result as an
    // object without the key, so the one test below covers both.
    const auto found = document.is_object() ? document.find("GalleryCell") : document.end();
    if (found == document.end()) return;
    // Gives "ProfileScreen.GalleryCell", the start of the path in a logged entry. It is a named
    // string because its c_str() has to stay valid through the three reads.
    const std::string owner = std::string(ProfileScreen::SceneName) + ".GalleryCell";
    cell._cupSprites = ContentAssetReading::ReadEntries<std::string>(*found, "_cupSprites", owner.c_str());
    cell._cupColors = ContentAssetReading::ReadEntries<Platform::Color>(*found, "_cupColors", owner.c_str());
    cell._placesTextsKeys = ContentAssetReading::ReadEntries<std::string>(*found, "_placesTextsKeys", owner.c_str());
}

/// A text of the profile's window: dark on its paper, no touches.
Platform::Text& ProfileText(Platform::GameObject& object) {
    auto& text = object.AddComponent<Platform::Text>();
    text.SetColor(Colours::Ink);
    text.SetRaycastTarget(false);
    return text;
}

// Turns the document's cell into the template that the gallery keeps as _itemTemplate. Each part
// is placed, given its component and then stored in the cell's field, so a part added to the cell
// needs all three steps and a path in BuildScreen's list.
ProfileGalleryItem& BuildGalleryCell(const ContentParts::Elements& parts) {
    auto& root = parts["Window/Gallery/Cell"];
    Place(root, {0, 0}, {280, 360});
    Back(root, Colours::CardSprite, Colours::Card).SetRaycastTarget(false);
    auto& cell = root.AddComponent<ProfileGalleryItem>();
    // Counted from the cell's centre, the preview spans -100 to 160 in height and the rating and
    // cup row below it -170 to -120, so the two keep 20 apart within the cell's -180 to 180.
    Place(parts["Window/Gallery/Cell/Preview"], {0, 30}, {260, 260});
    cell._previewImage = &parts["Window/Gallery/Cell/Preview"].AddComponent<Platform::Image>();
    cell._previewImage->SetRaycastTarget(false);
    Place(parts["Window/Gallery/Cell/Rating"], {-60, -145}, {140, 50});
    cell._ratingContainer = &parts["Window/Gallery/Cell/Rating"];
    Stretch(parts["Window/Gallery/Cell/Rating/Text"]);
    cell._ratingText = &ProfileText(parts["Window/Gallery/Cell/Rating/Text"]);
    parts["Window/Gallery/Cell/Rating"].SetActive(false);
    Place(parts["Window/Gallery/Cell/CupAndPlace"], {70, -145}, {130, 50});
    cell._cupAndPlaceContainer = &parts["Window/Gallery/Cell/CupAndPlace"];
    Place(parts["Window/Gallery/Cell/CupAndPlace/Cup"], {-40, 0}, {50, 50});
    cell._cupImage = &Mark(parts["Window/Gallery/Cell/CupAndPlace/Cup"], nullptr);
    Place(parts["Window/Gallery/Cell/CupAndPlace/Place"], {25, 0}, {80, 50});
    cell._placeText = &ProfileText(parts["Window/Gallery/Cell/CupAndPlace/Place"]);
    parts["Window/Gallery/Cell/CupAndPlace"].SetActive(false);
    Place(parts["Window/Gallery/Cell/Lock"], {0, 30}, {120, 120});
    Mark(parts["Window/Gallery/Cell/Lock"], "lock_icon");
    // The lock is left active in the template, while the rating, the cup with its place and the
    // loading mark start hidden.
    cell._lockMarker = &parts["Window/Gallery/Cell/Lock"];
    Place(parts["Window/Gallery/Cell/Loading"], {0, 30}, {100, 100});
    Mark(parts["Window/Gallery/Cell/Loading"], "LoadingIndicator");
    cell._loadingMarker = &parts["Window/Gallery/Cell/Loading"];
    parts["Window/Gallery/Cell/Loading"].SetActive(false);
    Stretch(parts["Window/Gallery/Cell/Button"]);
    cell._button = &ContentParts::Button(parts["Window/Gallery/Cell/Button"], "");
    // A fully transparent image keeps the button invisible while it still covers the whole cell
    // for touches. Button has to run first, since the Image is used here without a null check.
    parts["Window/Gallery/Cell/Button"].GetComponent<Platform::Image>()->SetColor({0, 0, 0, 0});
    ReadGalleryCellLooks(cell);
    // The template itself is never meant to be seen; hiding it here also covers the parts left
    // active inside it.
    root.SetActive(false);
    return cell;
}

// Two templates nest here: the popup is copied on each press of the settings button, and the
// avatar item inside it is copied for the avatars. The references set below point at the
// template's own parts, which is why both components override RemapReferences; a new reference
// field has to be handled there as well.
ProfileSettingsPopup& BuildAvatarPopup(const ContentParts::Elements& parts) {
    auto& root = parts["SettingsPopup"];
    Stretch(root);
    auto& popup = root.AddComponent<ProfileSettingsPopup>();
    ContentParts::Shade(parts["SettingsPopup/Shade"], 0.7f);
    auto& window = parts["SettingsPopup/Window"];
    Place(window, {0, 0}, {900, 1100});
    Back(window, Colours::PanelSprite, Colours::Paper);
    LiveOpsScreensContent::Faded(window);
    // Four cells of 180 with three gaps of 20 take 780 of the 820 units, and a fifth would need
    // 980, so the square holds 4 x 4 = 16 avatars.
    Place(parts["SettingsPopup/Window/Avatars"], {0, 80}, {820, 820});
    auto& grid = parts["SettingsPopup/Window/Avatars"].AddComponent<Platform::GridLayoutGroup>();
    grid.CellSize = {180, 180};
    grid.Spacing = {20, 20};
    popup._avatarsParent = &Wendax::ScreenDocument::Rect(parts["SettingsPopup/Window/Avatars"]);
    auto& itemObject = parts["SettingsPopup/Window/AvatarTemplate"];
    Place(itemObject, {0, 0}, {180, 180});
    auto& item = itemObject.AddComponent<ProfileAvatarItem>();
    item._rootGraphic = &Back(itemObject, Colours::CardSprite, Colours::Card);
    // The touches belong to the transparent button stretched over the item, so its background
    // takes none.
    item._rootGraphic->SetRaycastTarget(false);
    Place(parts["SettingsPopup/Window/AvatarTemplate/Picture"], {0, 0}, {160, 160});
    item._picture = &Mark(parts["SettingsPopup/Window/AvatarTemplate/Picture"], nullptr);
    // Offset 60 plus half of its 60 units reaches 90, exactly the edge of the 180 wide item, which
    // puts the check flush in the bottom right corner.
    Place(parts["SettingsPopup/Window/AvatarTemplate/Check"], {60, -60}, {60, 60});
    Mark(parts["SettingsPopup/Window/AvatarTemplate/Check"], "check_mark");
    item._checkMark = &parts["SettingsPopup/Window/AvatarTemplate/Check"];
    parts["SettingsPopup/Window/AvatarTemplate/Check"].SetActive(false);
    Place(parts["SettingsPopup/Window/AvatarTemplate/Lock"], {0, 0}, {80, 80});
    Mark(parts["SettingsPopup/Window/AvatarTemplate/Lock"], "lock_icon");
    item._lockMarker = &parts["SettingsPopup/Window/AvatarTemplate/Lock"];
    parts["SettingsPopup/Window/AvatarTemplate/Lock"].SetActive(false);
    Stretch(parts["SettingsPopup/Window/AvatarTemplate/Button"]);
    item._button = &ContentParts::Button(parts["SettingsPopup/Window/AvatarTemplate/Button"], "");
    parts["SettingsPopup/Window/AvatarTemplate/Button"].GetComponent<Platform::Image>()->SetColor({0, 0, 0, 0});
    // The item template lies in the window beside the Avatars grid and not inside it, so it takes
    // up no grid place of its own.
    itemObject.SetActive(false);
    popup._avatarTemplate = &item;
    Place(parts["SettingsPopup/Window/OkButton"], {0, -460}, {320, 120});
    popup._okButton = &ContentParts::Button(parts["SettingsPopup/Window/OkButton"], "ok_key");
    // The button reaches 440 across and 540 up, 10 inside the top right corner of the 900 x 1100
    // window.
    Place(parts["SettingsPopup/Window/CloseButton"], {390, 490}, {100, 100});
    popup._closeButton = &ContentParts::Button(parts["SettingsPopup/Window/CloseButton"], "");
    root.SetActive(false);
    return popup;
}

}  // namespace

// Only ties the scene's name to its document and its builder; no object is made until BuildScreen
// is called with a root.
void ProfileScreenContent::Register() { Wendax::ScreenDocument::RegisterScene(ProfileScreen::SceneName, ProfileDocumentPath, BuildScreen); }

// Makes the document's objects into the working screen in one pass. The order matters in places:
// the screen component comes first so that a missing part can be recorded in it, the part lookup
// comes before any wiring, and the gallery has to exist before the preview and the locked popup
// are stored in it.
void ProfileScreenContent::BuildScreen(Platform::GameObject& root) {
    auto& screen = root.AddComponent<ProfileScreen>();
    ContentParts::ScreenRoot(root);
    // The list holds each path looked up below, those of BuildGalleryCell and BuildAvatarPopup
    // included, so that Complete() answers for all of them at once. A new lookup needs its path
    // added here.
    const ContentParts::Elements parts(
        root, ProfileScreen::SceneName,
        {"Shade", "Window", "Window/Title", "Window/CloseButton", "Window/SettingsButton", "Window/Avatar", "Window/Name",
         "Window/Name/Text", "Window/Name/EditButton", "Window/Stats/MainRating", "Window/Stats/Designs", "Window/Stats/FirstPlaces",
         "Window/Stats/Wins", "Window/Stats/VotingCycles", "Window/Gallery", "Window/Gallery/Content", "Window/Gallery/Cell",
         "Window/Gallery/Cell/Preview", "Window/Gallery/Cell/Rating", "Window/Gallery/Cell/Rating/Text", "Window/Gallery/Cell/CupAndPlace",
         "Window/Gallery/Cell/CupAndPlace/Cup", "Window/Gallery/Cell/CupAndPlace/Place", "Window/Gallery/Cell/Lock",
         "Window/Gallery/Cell/Loading", "Window/Gallery/Cell/Button", "SettingsPopups", "SettingsPopup", "SettingsPopup/Shade",
         "SettingsPopup/Window", "SettingsPopup/Window/Avatars", "SettingsPopup/Window/AvatarTemplate",
         "SettingsPopup/Window/AvatarTemplate/Picture", "SettingsPopup/Window/AvatarTemplate/Check",
         "SettingsPopup/Window/AvatarTemplate/Lock", "SettingsPopup/Window/AvatarTemplate/Button", "SettingsPopup/Window/OkButton",
         "SettingsPopup/Window/CloseButton", "Preview", "Preview/Shade", "Preview/Window", "Preview/Window/Image",
         "Preview/Window/CloseButton", "LockedGallery", "LockedGallery/Shade", "LockedGallery/Window", "LockedGallery/Window/Text",
         "LockedGallery/Window/CloseButton"});
    // Nothing has been wired yet at this point, so the screen's references are all empty; the flag
    // is what tells the screen to close and not to use them.
    if (!parts.Complete()) {
        screen._contentMissing = true;
        return;
    }
    ContentParts::Shade(parts["Shade"], 0.7f);
    auto& window = parts["Window"];
    Place(window, {0, 0}, {1000, 1700});
    Back(window, Colours::PanelSprite, Colours::Paper);
    Place(parts["Window/Title"], {-40, 770}, {660, 100});
    ContentParts::PanelText(parts["Window/Title"], "profile_title_key");
    Place(parts["Window/CloseButton"], {430, 780}, {100, 100});
    screen._closeButton = &ContentParts::Button(parts["Window/CloseButton"], "");
    Place(parts["Window/SettingsButton"], {445, 600}, {90, 90});
    screen._settingsButton = &ContentParts::Button(parts["Window/SettingsButton"], "");
    // The sprite and the tint come after Button because they need the part's Image. White as a
    // tint leaves the sprite's own colours unchanged.
    parts["Window/SettingsButton"].GetComponent<Platform::Image>()->SetSprite(SpriteNamed("settings_button"));
    parts["Window/SettingsButton"].GetComponent<Platform::Image>()->SetColor(Platform::Color::white);
    Place(parts["Window/Avatar"], {-330, 580}, {220, 220});
    // The avatar is the one part of the window's header that no field of the screen refers to: the
    // picture and ProfileAvatar sit on the same object and the screen passes them nothing.
    parts["Window/Avatar"].AddComponent<Wendax::UI::RoundedRectSourceImage>();
    parts["Window/Avatar"].AddComponent<ProfileAvatar>();

    auto& name = parts["Window/Name"];
    Place(name, {95, 600}, {540, 100});
    Back(name, Colours::CardSprite, Colours::Card);
    auto& field = name.AddComponent<Platform::InputField>();
    // This is the upper end of a name's length; the lower end, 2, is
    // ProfileNameInputField::MinimumLength and is checked when the edit ends.
    field.SetCharacterLimit(20);
    // The text spans -270 to 170 across the field and the edit button 180 to 260, so a long name
    // stops 10 short of the button.
    Place(parts["Window/Name/Text"], {-50, 0}, {440, 90});
    field._textComponent = &ProfileText(parts["Window/Name/Text"]);
    Place(parts["Window/Name/EditButton"], {220, 0}, {80, 80});
    auto& nameField = name.AddComponent<ProfileNameInputField>();
    nameField._inputField = &field;
    nameField._editButton = &ContentParts::Button(parts["Window/Name/EditButton"], "");
    parts["Window/Name/EditButton"].GetComponent<Platform::Image>()->SetSprite(SpriteNamed("edit_button"));
    parts["Window/Name/EditButton"].GetComponent<Platform::Image>()->SetColor(Platform::Color::white);
    // Badges in the top right corners: the name until it is first changed, the avatar settings
    // until an avatar is confirmed.
    CornerBadge<ProfileNameNotificationBadge>(parts["Window/Name/EditButton"]);
    CornerBadge<ProfileAvatarNotificationBadge>(parts["Window/SettingsButton"]);
    screen._nameField = &nameField;

    // The five statistics share one row and one size and differ only in x. Steps of 190 with a
    // width of 180 leave gaps of 10, and the outer ones reach 470 on either side, inside the
    // window's 500.
    const auto stat = [&](const char* path, float x) -> Platform::Text& {
        Place(parts[path], {x, 380}, {180, 90});
        return ProfileText(parts[path]);
    };
    screen._mainRatingText = &stat("Window/Stats/MainRating", -380);
    screen._designsText = &stat("Window/Stats/Designs", -190);
    screen._firstPlacesText = &stat("Window/Stats/FirstPlaces", 0);
    screen._winsText = &stat("Window/Stats/Wins", 190);
    screen._votingCyclesText = &stat("Window/Stats/VotingCycles", 380);

    auto& galleryObject = parts["Window/Gallery"];
    Place(galleryObject, {0, -300}, {900, 1000});
    auto& gallery = galleryObject.AddComponent<ProfileGalleryController>();
    screen._gallery = &gallery;
    // The gallery object serves as the viewport: it keeps its place and cuts off what leaves it,
    // while the Content child is what scrolls.
    gallery._viewport = &Wendax::ScreenDocument::Rect(galleryObject);
    auto& content = parts["Window/Gallery/Content"];
    Stretch(content);
    gallery._content = &Wendax::ScreenDocument::Rect(content);
    auto& grid = content.AddComponent<Platform::GridLayoutGroup>();
    // Three cells and two gaps take 3 x 280 + 2 x 30 = 900, exactly the gallery's width. Any wider
    // cell, gap or side padding would leave room for only two columns. The size repeats the one
    // BuildGalleryCell gives the template, so change both together.
    grid.CellSize = {280, 360};
    grid.Spacing = {30, 30};
    grid.Padding.top = 10;
    grid.Padding.bottom = 10;
    gallery._grid = &grid;
    auto& scroll = galleryObject.AddComponent<Platform::ScrollRect>();
    // Read back from the gallery, so _content has to be set before this; the scroll and the
    // gallery then share one rect.
    scroll.SetContent(gallery._content.Get());
    // The designs scrolled out of the gallery are cut at its edges, inside the window.
    galleryObject.AddComponent<Platform::RectMask2D>();
    // The cell lies beside Content under the gallery, so the grid does not count the hidden
    // template as a design.
    gallery._itemTemplate = &BuildGalleryCell(parts);

    Stretch(parts["SettingsPopups"]);
    // Two paths one letter apart: "SettingsPopups" is the parent for the opened popups,
    // "SettingsPopup" the hidden template they are copied from.
    screen._settingsPopupParent = &Wendax::ScreenDocument::Rect(parts["SettingsPopups"]);
    screen._settingsPopupTemplate = &BuildAvatarPopup(parts);

    auto& preview = parts["Preview"];
    Stretch(preview);
    auto& previewHandler = preview.AddComponent<ProfileGalleryPreviewHandler>();
    ContentParts::Shade(parts["Preview/Shade"], 0.85f);
    Place(parts["Preview/Window"], {0, 0}, {1000, 1000});
    // The fade sits on the preview's root, so the shade and the picture fade together; the avatar
    // popup and the locked popup have it on their window only.
    previewHandler._view = &LiveOpsScreensContent::Faded(preview);
    Stretch(parts["Preview/Window/Image"]);
    previewHandler._image = &parts["Preview/Window/Image"].AddComponent<Wendax::UI::RoundedRectSourceImage>();
    // The button spans 490 to 590 in height and the window's top edge is at 500, so it stands
    // above the picture and covers only 10 of it.
    Place(parts["Preview/Window/CloseButton"], {440, 540}, {100, 100});
    previewHandler._closeButton = &ContentParts::Button(parts["Preview/Window/CloseButton"], "");
    gallery._preview = &previewHandler;

    auto& locked = parts["LockedGallery"];
    Stretch(locked);
    auto& lockedPopup = locked.AddComponent<ProfileLockedGalleryPopup>();
    // _view is the whole popup with its shade, _animation only its window, so the two must not be
    // swapped: one can hide the shade, the other cannot.
    lockedPopup._view = &locked;
    ContentParts::Shade(parts["LockedGallery/Shade"], 0.5f);
    Place(parts["LockedGallery/Window"], {0, 0}, {760, 420});
    Back(parts["LockedGallery/Window"], Colours::PanelSprite, Colours::Paper);
    lockedPopup._animation = &LiveOpsScreensContent::Faded(parts["LockedGallery/Window"]);
    Place(parts["LockedGallery/Window/Text"], {0, 40}, {680, 220});
    ContentParts::PanelText(parts["LockedGallery/Window/Text"], "profile_gallery_locked_key");
    Place(parts["LockedGallery/Window/CloseButton"], {330, 160}, {90, 90});
    lockedPopup._closeButton = &ContentParts::Button(parts["LockedGallery/Window/CloseButton"], "");
    gallery._lockedPopup = &lockedPopup;
}

}  // namespace Game
