#include "bootstrap/ScreenshotRecorder.h"

#include <cstdio>
#include <exception>
#include <functional>
#include <string>

#include "bootstrap/SplashShown.h"
#include "catalogue/DecorationUIItem.h"
#include "game/GameFlowLinks.h"
#include "game/GameHudManager.h"
#include "game/GameManager.h"
#include "game/ILevelScene.h"
#include "map/RenovationMapScreen.h"
#include "platform/core/Console.h"
#include "platform/core/Type.h"
#include "platform/device/Screen.h"
#include "platform/frame/GameWindow.h"
#include "platform/frame/ScreenFrame.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/FileSystem.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizationService.h"
#include "ui/screens/UIScreenCore.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

namespace {

/// Letters, digits, '-' and '_' as they are; anything else (path separators included) as '_'.
std::string FileNamePart(const std::string& text) {
    std::string part;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        part.push_back(plain ? c : '_');
    }
    return part;
}

/// FNV-1a over what is fed to it.
class PoseHash {
public:
    void Add(std::uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            _hash ^= (value >> (i * 8)) & 0xffu;
            _hash *= 1099511628211ull;
        }
    }
    /// A coordinate to a hundredth, an alpha to about a 250th.
    void Add(float value, float step) { Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(value / step))); }
    std::uint64_t Value() const { return _hash; }

private:
    std::uint64_t _hash = 14695981039346656037ull;
};

/// What the screen shows, in short: every enabled camera's place and every drawn element of the
/// screen-space canvases with its rectangle, fade, picture and text.
std::uint64_t DrawnPose() {
    PoseHash hash;
    Platform::SceneManager::FindFirstObjectByType<Platform::Camera>(false, [&](Platform::Camera& camera) {
        if (!camera.IsActiveAndEnabled()) return false;
        const auto& transform = camera.GetTransform();
        const auto position = transform.Position();
        const auto rotation = transform.Rotation();
        for (const float value : {position.x, position.y, position.z}) hash.Add(value, 0.001f);
        for (const float value : {rotation.x, rotation.y, rotation.z, rotation.w}) hash.Add(value, 0.0001f);
        hash.Add(camera.OrthographicSize(), 0.001f);
        return false;
    });
    Platform::SceneManager::FindFirstObjectByType<Platform::Graphic>(false, [&](Platform::Graphic& graphic) {
        const auto* canvas = graphic.GetCanvas();
        const auto* rect = graphic.GetComponent<Platform::RectTransform>();
        if (!graphic.IsActiveAndEnabled() || !canvas || !rect || canvas->RootCanvas().RenderMode() == Platform::RenderMode::WorldSpace) return false;
        const auto area = rect->RectInRoot();
        for (const float value : {area.x, area.y, area.width, area.height}) hash.Add(value, 0.01f);
        hash.Add(graphic.GetColor().a * Platform::CanvasGroup::AlphaInHierarchy(graphic.GetGameObject()), 0.004f);
        if (const auto* image = dynamic_cast<const Platform::Image*>(&graphic)) {
            hash.Add(reinterpret_cast<std::uintptr_t>(image->GetSprite().get()));
            hash.Add(image->FillAmount(), 0.004f);
        } else if (const auto* text = dynamic_cast<const Platform::Text*>(&graphic)) {
            hash.Add(std::hash<std::string>{}(text->GetText()));
        }
        return false;
    });
    return hash.Value();
}

enum class ScreenMotion { Unknown, Animating, Still };

/// Whether a tween that ends by itself within MaxWaitSeconds moves, fades or fills a part of the
/// shown screen named `what` ("screen-<class name>"): its show animation, a stage's timeline, a
/// bar filling; or a decoration cell in view still makes its item. Endless loops (rays turning, a
/// hand pointing) do not hold the picture back.
/// Unknown for a screen the layout does not list.
ScreenMotion MotionOf(const std::string& what) {
    const auto& engine = Platform::Tweening::TweenEngine::Instance();
    const auto animating = [&](const auto& self, const Platform::GameObject& object) -> bool {
        if (engine.IsEndingWithin(&object.GetTransform(), ScreenshotRecorder::MaxWaitSeconds) ||
            engine.IsEndingWithin(&object, ScreenshotRecorder::MaxWaitSeconds))
            return true;
        for (const auto* component : object.Components())
            if (engine.IsEndingWithin(component, ScreenshotRecorder::MaxWaitSeconds)) return true;
        // A decoration cell in view whose item is still being made shows it a moment later.
        if (const auto* cell = object.GetComponent<DecorationUIItem>(); cell && object.ActiveInHierarchy() && cell->ItemIcon() &&
                                                                         cell->ItemIcon()->GetGameObject().ActiveSelf() && cell->SlotIcon() &&
                                                                         cell->SlotIcon()->State() == DecorationSlotIcon::LoadingState::Loading)
            return true;
        for (const auto* child : object.Children())
            if (self(self, *child)) return true;
        return false;
    };
    for (auto* screen : Wendax::UIScreenLayout::Screens()) {
        const auto* core = dynamic_cast<const Wendax::UIScreenCore*>(screen);
        if (!core || "screen-" + FileNamePart(core->GetType().Name()) != what) continue;
        return animating(animating, core->GetGameObject().Root()) ? ScreenMotion::Animating : ScreenMotion::Still;
    }
    return ScreenMotion::Unknown;
}

}  // namespace

ScreenshotRecorder::ScreenshotRecorder(std::string folder) : _folder(std::move(folder)) {}

void ScreenshotRecorder::Awake() {
    try {
        Platform::FileSystem::CreateFolders(_folder);
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    const auto now = [] { return Platform::FrameLoop::Instance().UnscaledTime(); };
    _screens = Wendax::UIScreenLayout::ScreenLoaded().Subscribe(
        [this, now](const Platform::Type& type) { _waiting.push_back({"screen-" + FileNamePart(type.Name()), now()}); });
    // A screen that closes before it came to rest is taken as it starts to go.
    // Only that screen is due: what else waits keeps waiting for its own rest.
    _closing = Wendax::UIScreenLayout::ScreenClosing().Subscribe([this](const Platform::Type& type) {
        const std::string what = "screen-" + FileNamePart(type.Name());
        for (auto& waiting : _waiting)
            if (waiting.what == what) waiting.due = true;
    });
}

void ScreenshotRecorder::Update() {
    if (_failed) return;
    auto* game = GameManager::Instance();
    if (game != _game) {
        _game = game;
        _levelStarted = {};
        _levelCompleted = {};
        if (game) {
            _levelStarted = game->LevelStarted.Subscribe([this] {
                _level = FileNamePart(_game->CurrentLevel().Id());
                _levelStartWaiting = true;
            });
            // The controller has let go of the level by then: the one that started is named.
            _levelCompleted = game->LevelCompleted.Subscribe([this] {
                if (_levelStartWaiting) _waiting.push_back({"level-start-" + _level, Platform::FrameLoop::Instance().UnscaledTime()});
                _levelStartWaiting = false;
                // What waits is taken now, before the completed level's screens cover it.
                for (auto& waiting : _waiting) waiting.due = true;
                _pending.push_back("level-complete-" + _level);
            });
        }
    }
    const double now = Platform::FrameLoop::Instance().UnscaledTime();
    if (_levelStartWaiting && _game && !_game->IsLevelTransitionBusy() && ILevelScene::Current()) {
        _waiting.push_back({"level-start-" + _level, now});
        _levelStartWaiting = false;
    }
    const bool mapShown = RenovationMapScreen::Current() != nullptr;
    if (mapShown && !_mapShown) _waiting.push_back({"map", now});
    _mapShown = mapShown;
    WatchTutorialHints(now);
}

void ScreenshotRecorder::WatchTutorialHints(double now) {
    // The hands loop and the shade breathes, so a hint never comes to rest: it is taken a moment
    // after it shows, once per showing.
    auto* tutorials = GameFlowLinks::Tutorials();
    const bool shown = tutorials && tutorials->Visible() && tutorials->SomeTutorialIsVisible() && ILevelScene::Current() &&
                       !_levelStartWaiting && !SplashShown();
    if (!shown) {
        _hintShown = false;
        _hintSince = -1;
        return;
    }
    if (!_hintShown) {
        _hintShown = true;
        _hintSince = now;
    }
    if (_hintSince >= 0 && now - _hintSince >= HintSeconds) {
        _pending.push_back("tutorial-" + _level);
        _hintSince = -1;
    }
}

void ScreenshotRecorder::LateUpdate() {
    if (_failed) return;
    if (!_waiting.empty()) {
        const double now = Platform::FrameLoop::Instance().UnscaledTime();
        const std::uint64_t pose = DrawnPose();
        const bool splash = SplashShown();
        if (pose != _pose || splash) {
            _pose = pose;
            _restSince = now;
        }
        // Under a splash nothing is seen yet: the longest wait counts from the splash's end, however
        // long the start-up or the scene change behind it takes.
        if (splash)
            for (auto& waiting : _waiting) waiting.since = now;
        // A screen is at rest once the tweens of its show are over: taken in that very frame,
        // before a touch the shown screen now takes can start to change it. It is given its
        // first frame to start them.
        // What is not a listed screen (the map, a level's start) rests once nothing drawn has
        // changed for a while.
        const bool atRest = now - _restSince >= RestSeconds;
        std::erase_if(_waiting, [&](Waiting& waiting) {
            const auto motion = waiting.what.starts_with("screen-") ? MotionOf(waiting.what) : ScreenMotion::Unknown;
            const bool still = motion == ScreenMotion::Still && !splash && waiting.since < now;
            if (!still && !(motion == ScreenMotion::Unknown && atRest)) return false;
            _pending.push_back(std::move(waiting.what));
            return true;
        });
        TakeWaitingSince(now - MaxWaitSeconds);
    }
    if (_pending.empty()) return;
    const auto moments = std::move(_pending);
    _pending.clear();
    Take(moments);
}

void ScreenshotRecorder::OnApplicationQuit() {
    if (_failed || _waiting.empty()) return;
    TakeWaiting();
    const auto moments = std::move(_pending);
    _pending.clear();
    Take(moments);
}

void ScreenshotRecorder::TakeWaiting() {
    for (auto& waiting : _waiting) _pending.push_back(std::move(waiting.what));
    _waiting.clear();
}

void ScreenshotRecorder::TakeWaitingSince(double time) {
    // Only those that waited long enough or are due: a moment that came later waits for its own rest.
    std::erase_if(_waiting, [&](Waiting& waiting) {
        if (waiting.since > time && !waiting.due) return false;
        _pending.push_back(std::move(waiting.what));
        return true;
    });
}

void ScreenshotRecorder::Take(const std::vector<std::string>& moments) {
    const auto picture = Platform::ScreenFrame::Capture(Platform::Screen::Width(), Platform::Screen::Height());
    const auto file = picture->EncodeToPNG();
    char frame[32];
    std::snprintf(frame, sizeof frame, "%06lld", static_cast<long long>(Platform::FrameLoop::Instance().FrameCount()));
    for (const auto& what : moments) {
        const std::string path = _folder + "/" + frame + "-" + what + ".png";
        try {
            Platform::FileSystem::WriteAllBytesAtomic(path, file);
        } catch (const std::exception& error) {
            return Fail(error.what());
        }
        _written.push_back(path);
    }
    // A text that reads as a key was never looked up, or its key has no text ("…_key", the keys'
    // naming): either way the player reads a key.
    auto& localization = Wendax::Localization::LocalizationService::Instance();
    for (const auto* text : Platform::ScreenFrame::DrawnTexts()) {
        const auto& shown = text->GetText();
        if (shown.ends_with("_key") || (localization.IsReady() && localization.HasLocalizedString(shown)))
            Platform::Console::LogError("Screenshots: " + _written.back() + " shows the key '" + shown + "' where its text belongs");
    }
    // In a window, what the window shows is read back and held against the frame drawn headless.
    if (auto* window = Platform::GameWindow::Current()) {
        window->Present();
        const bool same = window->ReadBack()->Pixels() == Platform::ScreenFrame::Capture(window->Width(), window->Height())->Pixels();
        const std::string line = "Screenshots: the window " + std::string(same ? "shows" : "differs from") + " the frame of " + _written.back();
        if (same) Platform::Console::Log(line);
        else Platform::Console::LogError(line);
    }
}

void ScreenshotRecorder::Fail(const std::string& why) {
    _failed = true;
    _screens = {};
    _closing = {};
    _levelStarted = {};
    _levelCompleted = {};
    Platform::Console::LogError("Screenshots: cannot write to '" + _folder + "' (" + why + "); going on without screenshots");
}

}  // namespace Game
