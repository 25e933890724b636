/*
 * Shows the game's frames in an SDL window and feeds its mouse, wheel and Escape events to Input.
 * Open loads the library, creates window, renderer and texture, and hands them to the constructor,
 * which makes the object the current window and joins the frame loop. From then on Update drains
 * the event queue ahead of the scripts, and Present composes a frame, turns it top row first and
 * uploads it to the texture. ReadBack draws from that same texture, so it returns the last picture
 * presented. The touch and pinch fields carry a gesture from one Update to the next.
 */
#include "platform/frame/GameWindow.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/Console.h"
#include "platform/device/Screen.h"
#include "platform/frame/ScreenFrame.h"
#include "platform/input/Input.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Texture2D.h"

namespace Platform {

namespace {

constexpr const char* LibraryName = "libSDL2-2.0.so.0";
constexpr int MaxWindowHeight = 960;
/// A wheel notch: the pinch's fingers start this far apart and move by a tenth of it over three frames.
constexpr float PinchDistance = 200.0f;
constexpr int PinchFrames = 3;

// One slot for the whole process, not an owner: the constructor fills it and the destructor
// empties it. It returns a reference so that both can assign through it.
GameWindow*& OpenWindow() {
    static GameWindow* window = nullptr;
    return window;
}

// Unset and empty read the same, so callers need one test.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

/// The window library's calls this window uses, looked up once it is loaded.
struct GameWindow::Library {
    void* handle = nullptr;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
// Each line declares a pointer with the type of the SDL function and the same name. The leading ::
// reaches the global declaration; decltype only takes its type, so the program does not need to be
// linked against SDL.
#define GAME_WINDOW_CALL(name) decltype(&::name) name = nullptr;
    GAME_WINDOW_CALL(SDL_Init)
    GAME_WINDOW_CALL(SDL_Quit)
    GAME_WINDOW_CALL(SDL_GetError)
    GAME_WINDOW_CALL(SDL_CreateWindow)
    GAME_WINDOW_CALL(SDL_DestroyWindow)
    GAME_WINDOW_CALL(SDL_CreateRenderer)
    GAME_WINDOW_CALL(SDL_DestroyRenderer)
    GAME_WINDOW_CALL(SDL_CreateTexture)
    GAME_WINDOW_CALL(SDL_DestroyTexture)
    GAME_WINDOW_CALL(SDL_UpdateTexture)
    GAME_WINDOW_CALL(SDL_RenderClear)
    GAME_WINDOW_CALL(SDL_RenderCopy)
    GAME_WINDOW_CALL(SDL_RenderPresent)
    GAME_WINDOW_CALL(SDL_RenderReadPixels)
    GAME_WINDOW_CALL(SDL_PollEvent)
#undef GAME_WINDOW_CALL

    /// Loads the library and its calls; false (with `error`) when it or one of them is missing.
    bool Load(std::string& error) {
        // RTLD_NOW resolves the library's own symbols here, so a broken installation fails at
        // opening and not at some later call. RTLD_LOCAL keeps its symbols from serving libraries
        // loaded afterwards.
        handle = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            // dlerror clears its message when read, so it is called once and kept; it may also be
            // null.
            const char* why = dlerror();
            error = std::string("cannot load the window library ") + LibraryName + (why ? std::string(": ") + why : std::string());
            return false;
        }
        bool found = true;
        // The search goes on after a miss, but the error names the first missing call.
        const auto look = [&](auto& call, const char* name) {
            call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(handle, name));
            if (!call && found) {
                found = false;
                error = std::string("the window library ") + LibraryName + " has no " + name;
            }
        };
        look(SDL_Init, "SDL_Init");
        look(SDL_Quit, "SDL_Quit");
        look(SDL_GetError, "SDL_GetError");
        look(SDL_CreateWindow, "SDL_CreateWindow");
        look(SDL_DestroyWindow, "SDL_DestroyWindow");
        look(SDL_CreateRenderer, "SDL_CreateRenderer");
        look(SDL_DestroyRenderer, "SDL_DestroyRenderer");
        look(SDL_CreateTexture, "SDL_CreateTexture");
        look(SDL_DestroyTexture, "SDL_DestroyTexture");
        look(SDL_UpdateTexture, "SDL_UpdateTexture");
        look(SDL_RenderClear, "SDL_RenderClear");
        look(SDL_RenderCopy, "SDL_RenderCopy");
        look(SDL_RenderPresent, "SDL_RenderPresent");
        look(SDL_RenderReadPixels, "SDL_RenderReadPixels");
        look(SDL_PollEvent, "SDL_PollEvent");
        return found;
    }

    // Textures belong to the renderer and the renderer to the window, so they go in that order.
    // The null tests also cover a failed Load, where the function pointers may be null too.
    ~Library() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        // The library and the window system's libraries it loaded stay to the end of the process
        // (no SDL_Quit, no dlclose): unloading them would leave what they keep unattributable.
    }
};

std::unique_ptr<GameWindow> GameWindow::Open(const std::string& title, std::string& error) {
    const std::string x11 = Environment("DISPLAY"), wayland = Environment("WAYLAND_DISPLAY");
    if (x11.empty() && wayland.empty()) {
        error = "no display: neither DISPLAY (X11) nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    // Used for messages only. With both variables set, the X11 one is named.
    const std::string display = !x11.empty() ? "DISPLAY=" + x11 : "WAYLAND_DISPLAY=" + wayland;
    auto library = std::make_unique<Library>();
    if (!library->Load(error)) return nullptr;
    if (library->SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = "cannot open the display (" + display + "): " + library->SDL_GetError();
        return nullptr;
    }
    // At least 1, as the height is a divisor below.
    const int screenWidth = std::max(Screen::Width(), 1), screenHeight = std::max(Screen::Height(), 1);
    const int height = std::min(screenHeight, MaxWindowHeight);
    // Keeps the screen's shape: 1080 x 1920 gives height 960 and width 1080 * 960 / 1920 = 540.
    // Multiplying first keeps the integer division from dropping the ratio, and a very narrow
    // screen still gets one column.
    const int width = std::max(1, screenWidth * height / screenHeight);
    library->window = library->SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    // Each step runs only if the one before succeeded, so the single test of the texture below
    // covers all three.
    if (library->window) library->renderer = library->SDL_CreateRenderer(library->window, -1, SDL_RENDERER_SOFTWARE);
    if (library->renderer)
        library->texture = library->SDL_CreateTexture(library->renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!library->texture) {
        error = "cannot open a window on the display (" + display + "): " + library->SDL_GetError();
        library->SDL_Quit();
        return nullptr;
    }
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<GameWindow>(new GameWindow(std::move(library), width, height));
}

GameWindow* GameWindow::Current() { return OpenWindow(); }

GameWindow::GameWindow(std::unique_ptr<Library> library, int width, int height)
    : _library(std::move(library)), _width(width), _height(height) {
    OpenWindow() = this;
    // Before the scripts, as device input arrives before them.
    FrameLoop::Instance().AddSystem(this, -200);
}

// Leaves the frame loop before the members go, so no later Update or EndOfFrame reaches a
// destroyed library. The slot is cleared only if it is still this window's: a window opened later
// keeps its place.
GameWindow::~GameWindow() {
    FrameLoop::Instance().RemoveSystem(this);
    if (OpenWindow() == this) OpenWindow() = nullptr;
}

// Takes the centre of the window pixel and turns y upwards. With a 540 x 960 window on a 1080 x
// 1920 screen, (0, 0) becomes (1, 1919) and (0, 959) becomes (1, 1).
Vector2 GameWindow::ToScreen(int x, int y) const {
    return {(static_cast<float>(x) + 0.5f) * static_cast<float>(Screen::Width()) / static_cast<float>(_width),
            (static_cast<float>(_height - y) - 0.5f) * static_cast<float>(Screen::Height()) / static_cast<float>(_height)};
}

void GameWindow::Update() {
    // What the fingers did last frame goes on: a lifted finger is gone, a still one stationary.
    if (_touch) {
        if (_touch->Phase == TouchPhase::Ended) _touch.reset();
        else _touch->Phase = TouchPhase::Stationary;
    }
    bool touchChanged = false;
    SDL_Event event;
    // The queue is emptied each frame, so several motions fold into one touch at the last
    // position.
    while (_library->SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            Console::Log("Window closed: quitting");
            FrameLoop::Instance().RequestQuit();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            _touch = Touch{0, ToScreen(event.button.x, event.button.y), TouchPhase::Began};
            touchChanged = true;
            break;
        case SDL_MOUSEMOTION:
            // Motion without the button held is no touch, and a finger already lifted stays where
            // it ended.
            if (!_touch || _touch->Phase == TouchPhase::Ended) break;
            _touch->Position = ToScreen(event.motion.x, event.motion.y);
            // A press that also moves in its first frame stays Began, or the game would miss its
            // start.
            if (_touch->Phase != TouchPhase::Began) _touch->Phase = TouchPhase::Moved;
            touchChanged = true;
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !_touch) break;
            _touch->Position = ToScreen(event.button.x, event.button.y);
            _touch->Phase = TouchPhase::Ended;
            touchChanged = true;
            break;
        case SDL_MOUSEWHEEL:
            // Notches that arrive while a pinch runs are dropped, not queued.
            if (_pinchFrames > 0 || event.wheel.y == 0) break;
            _pinchCentre = ToScreen(event.wheel.mouseX, event.wheel.mouseY);
            _pinchDistance = PinchDistance;
            // One notch up gives 200 * 0.1 / 3, about 6.67 a step; a notch down is negative and
            // brings the fingers together.
            _pinchStep = PinchDistance * 0.1f * static_cast<float>(event.wheel.y) / PinchFrames;
            _pinchFrames = PinchFrames + 1;
            break;
        case SDL_KEYDOWN:
            // Key repeats are left out, so holding Escape is one press.
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) Input::PressKey(KeyCode::Escape);
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) Input::ReleaseKey(KeyCode::Escape);
            break;
        default:
            break;
        }
    }
    // The mouse goes first: while its touch exists, the pinch waits with its count unchanged.
    if (_pinchFrames > 0 && !_touch) {
        // Two fingers either side of the pointer: down, apart (or together) frame by frame, up.
        const TouchPhase phase = _pinchFrames == PinchFrames + 1 ? TouchPhase::Began : _pinchFrames == 1 ? TouchPhase::Ended : TouchPhase::Moved;
        // The fingers are lifted where the last move left them.
        if (phase == TouchPhase::Moved) _pinchDistance += _pinchStep;
        const Vector2 half{_pinchDistance * 0.5f, 0.0f};
        Input::SetTouches({{0, _pinchCentre - half, phase}, {1, _pinchCentre + half, phase}});
        if (--_pinchFrames == 0) _pinchDistance = 0.0f;
        _ownsTouches = true;
        // Skips the single-touch part. After the Ended frame the count is 0, so the next Update
        // falls through and clears the two fingers.
        return;
    }
    // Only the fingers this window put down are lifted: a scripted player's are left alone.
    if (_touch) {
        Input::SetTouches({*_touch});
        _ownsTouches = true;
    } else if (_ownsTouches || touchChanged) {
        // Sent once, in the frame after the finger ended; dropping the flag then leaves Input to
        // others.
        Input::SetTouches({});
        _ownsTouches = false;
    }
}

void GameWindow::Present() {
    RenderTexture frame(_width, _height, 24);
    ScreenFrame::Draw(frame);
    const Color32* pixels = frame.PixelData();
    // Kept as a member, so its memory is reused from frame to frame.
    _rgba.resize(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4);
    // The window's rows go from the top down.
    for (int y = 0; y < _height; ++y) {
        // Window row 0 takes the frame's last row, since the frame is stored from the bottom up.
        const Color32* row = pixels + static_cast<std::size_t>(_height - 1 - y) * static_cast<std::size_t>(_width);
        std::uint8_t* out = _rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) * 4;
        for (int x = 0; x < _width; ++x, out += 4) {
            out[0] = row[x].r;
            out[1] = row[x].g;
            out[2] = row[x].b;
            // Opaque whatever alpha the frame holds, so the window shows the colours unmixed.
            out[3] = 255;
        }
    }
    // The last argument is the length of a row in bytes: 540 pixels make 2160.
    _library->SDL_UpdateTexture(_library->texture, nullptr, _rgba.data(), _width * 4);
    _library->SDL_RenderClear(_library->renderer);
    _library->SDL_RenderCopy(_library->renderer, _library->texture, nullptr, nullptr);
    _library->SDL_RenderPresent(_library->renderer);
}

std::shared_ptr<Texture2D> GameWindow::ReadBack() const {
    // The window's picture composed again from what it was last given, then read.
    _library->SDL_RenderClear(_library->renderer);
    // SDL does not promise the back buffer's contents after a present, so the picture is drawn
    // again before it is read.
    _library->SDL_RenderCopy(_library->renderer, _library->texture, nullptr, nullptr);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4);
    auto picture = std::make_shared<Texture2D>(_width, _height, TextureFormat::RGB24, false);
    // A failed read still returns a texture of the window's size, not null, with no pixels set
    // here.
    if (_library->SDL_RenderReadPixels(_library->renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), _width * 4) != 0) return picture;
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4;
            // Turns the rows back, as Present turned them, so that row 0 is the bottom again.
            picture->SetPixel(x, _height - 1 - y, Color32{p[0], p[1], p[2], 255});
        }
    return picture;
}

}  // namespace Platform
