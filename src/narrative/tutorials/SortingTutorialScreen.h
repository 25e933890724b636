#pragma once
// The sorting tutorial screen: for a sorting level's theme a row of pictures pops in one after
// the other, each with a sign, then a text invites the player to close the screen.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Type.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "ui/screens/UIScreen.h"

namespace Game {

struct SortingTutorialScreenOutput {};

enum class SortingTutorialType : std::int32_t { Fridge = 0, Cosmetics = 1, Artist = 2, Bakery = 3, Sewing = 4, Wardrobe = 5 };

/// Loaded as the scene "SortingTutorialScreen"; taps anywhere reach it. Its own animations are
/// tagged with the screen, each picture's with its content and sign. Main thread.
class SortingTutorialScreen final
    : public Wendax::UIScreen<SortingTutorialScreen, SortingTutorialType, SortingTutorialScreenOutput>,
      public Platform::IPointerClickHandler {
public:
    using TutorialType = SortingTutorialType;
    static constexpr const char* SceneName = "SortingTutorialScreen";
    static constexpr float ShadeFadeTime = 0.3f;
    static constexpr float ContentDelay = 0.5f;
    static constexpr float SignDelay = 1.25f;
    static constexpr float PopTime = 0.5f;
    static constexpr float PictureTime = 1.5f;
    static constexpr float CloseTextDelay = 0.7f;
    static constexpr float CloseTextFadeTime = 0.4f;
    static constexpr float CloseFadeTime = 0.3f;

    /// One picture: its content has one child per tutorial type, the child's index the type's value.
    struct Item {
        Platform::ObjectRef<Platform::GameObject> Content;
        Platform::ObjectRef<Platform::GameObject> Sign;
        bool _interrupted = false;
    };

    Platform::ObjectRef<Platform::Image> _shade;
    std::vector<Item> _items;
    Platform::ObjectRef<Platform::Text> _closeText;

    /// Opens the screen for the type; `closed` once it has closed.
    static void Open(TutorialType type, std::function<void()> closed);
    static SortingTutorialScreen* Current();

    /// Finishes the animating picture at once; false when none animates.
    bool SkipStep();
    /// The index of the animating picture, or -1.
    int CurrentItem() const { return _currentItem; }

    void OnPointerClick(Platform::PointerEventData& eventData) override;
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;
    void Close(const SortingTutorialScreenOutput& result) override;
    /// A tap: ignored while not interactable, finishes the animating picture, else closes.
    void Tap();

protected:
    void Awake() override;
    void OnLoaded(const TutorialType& type) override;
    void OnDestroy() override;

private:
    void ShowItem(Item& item, TutorialType type);
    static void FinishItem(Item& item);
    static void CloseItem(Item& item);
    /// Runs once a frame until the last picture's wait ends.
    bool Entrance();
    void ShowCloseText();

    TutorialType _type = TutorialType::Fridge;
    int _currentItem = -1;
    std::size_t _nextItem = 0;
    double _itemStarted = 0.0;
    bool _closing = false;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::SortingTutorialScreen, "Game.SortingTutorialScreen")
