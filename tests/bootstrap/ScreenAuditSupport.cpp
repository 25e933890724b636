/*
 * Audits the screen as it is shown and returns each fault found as a line of text. The given roots
 * are first flattened into one list of visible graphics with their boxes in screen pixels. That
 * list then goes to one check after another, and each appends to the same fault list: touch
 * targets that overlap, drawn overlaps if the depth asks for them, the safe area, and text
 * contrast. The contrast check switches texts off and on again between two captured frames, so it
 * alone touches the scene.
 */
#include "bootstrap/ScreenAuditSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/device/Screen.h"
#include "platform/frame/ScreenFrame.h"
#include "platform/math/Color32.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace TestSupport {

namespace {

/// A rectangle in screen pixels: columns [x0, x1), rows [y0, y1) from the bottom.
struct Box {
    float x0, y0, x1, y1;
    float Width() const { return x1 - x0; }
    float Height() const { return y1 - y0; }
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    // Boxes that do not meet give a negative size instead of a special value: columns 0 to 10 cut
    // with 20 to 30 give x0 = 20, x1 = 10 and a width of -10. `Empty` and the "at most one pixel"
    // tests below rely on this.
    Box Cut(const Box& other) const { return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)}; }
    /// `other` lies inside this one, a pixel's slack allowed.
    bool Holds(const Box& other) const { return other.x0 >= x0 - 1 && other.y0 >= y0 - 1 && other.x1 <= x1 + 1 && other.y1 <= y1 + 1; }
};

// One visible graphic with what the checks need to know of it. The pointers are borrowed from the
// scene, so an entry must not outlive the audit that made it.
struct Shown {
    const Platform::Graphic* graphic;
    Box box;
    // Empty for anything that is not a text. The checks tell texts from pictures by this, so a
    // text component with no characters does not count as a text.
    std::string text;
    /// A text's ink: the box of its laid-out glyphs, cut to what is shown; else the box.
    Box ink;
    /// The button the graphic is part of (itself or its nearest ancestor with one), or null.
    const Platform::Selectable* owner;
};

std::string Describe(const Platform::Graphic& graphic) { return Platform::ScenePathOf(graphic.GetGameObject()); }

std::string Pixels(const Box& box) {
    // `snprintf` cuts a line that is too long instead of writing past the buffer.
    char line[96];
    std::snprintf(line, sizeof line, "(%.0f, %.0f)-(%.0f, %.0f)", box.x0, box.y0, box.x1, box.y1);
    return line;
}

// Turns the visible rectangle from root canvas units into pixels: times the canvas scale, plus the
// canvas origin. With origin 0 and scale 2, a rectangle at x = 10 that is 50 wide covers columns
// 20 to 120. The result is empty when there is no canvas, nothing visible, or nothing left on the
// screen.
std::optional<Box> ScreenBox(const Platform::Graphic& graphic) {
    const auto* canvas = graphic.GetCanvas();
    const auto visible = graphic.VisibleRectInRoot();
    if (!canvas || !visible) return std::nullopt;
    const auto& root = canvas->RootCanvas();
    const float scale = root.ScaleFactor();
    const auto origin = root.PixelRect().Position();
    Box box{origin.x + visible->x * scale, origin.y + visible->y * scale, origin.x + (visible->x + visible->width) * scale,
            origin.y + (visible->y + visible->height) * scale};
    box = box.Cut({0, 0, static_cast<float>(Platform::Screen::Width()), static_cast<float>(Platform::Screen::Height())});
    if (box.Empty()) return std::nullopt;
    return box;
}

// Starts at the parent, so an object is not its own ancestor. A caller that also wants "the same
// object" has to compare that itself.
bool IsAncestor(const Platform::GameObject& older, const Platform::GameObject& younger) {
    for (const auto* at = younger.GetTransform().Parent(); at; at = at->Parent())
        if (&at->GetGameObject() == &older) return true;
    return false;
}

// The graphic's own alpha times that of the canvas groups around it: 0.5 in a group at 0.5 gives
// 0.25. At zero the drawing checks skip a graphic, while `Overlaps` still counts it, because an
// invisible area can take touches.
float Alpha(const Platform::Graphic& graphic) { return graphic.GetColor().a * Platform::CanvasGroup::AlphaInHierarchy(graphic.GetGameObject()); }

// Looks at the graphic's own object only. A label inside a button is therefore no button here,
// though `OwnerOf` does find its button.
bool IsButton(const Platform::Graphic& graphic) { return graphic.GetComponent<Platform::Selectable>() != nullptr; }

// Undoes the sRGB curve to get linear light from 0 to 1. Dark values lie on its straight part: 10
// / 255 is about 0.039, which gives about 0.003. A mid value of 128 gives about 0.216, not a half.
double Channel(std::uint8_t value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so white gives 1 and black gives 0.
double Luminance(Platform::Color32 colour) { return 0.2126 * Channel(colour.r) + 0.7152 * Channel(colour.g) + 0.0722 * Channel(colour.b); }

/// The box of the text's laid-out glyphs in screen pixels (a glyph taken from three quarters of
/// its size above the baseline to a fifth below, six tenths of it wide), cut to `shown`.
Box InkBox(const Platform::Text& text, const Box& shown) {
    const auto* rect = text.GetComponent<Platform::RectTransform>();
    const auto* canvas = text.GetCanvas();
    const auto glyphs = text.Layout().Glyphs();
    // Without glyphs the loop below would leave its extreme starting values in place, so the shown
    // box stands in for the ink.
    if (!rect || !canvas || glyphs.empty()) return shown;
    const auto& root = canvas->RootCanvas();
    const float scale = root.ScaleFactor();
    const auto origin = root.PixelRect().Position();
    const auto full = rect->RectInRoot();
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (const auto& glyph : glyphs) {
        left = std::min(left, glyph.x);
        right = std::max(right, glyph.x + glyph.size * 0.6f);
        top = std::min(top, glyph.y - glyph.size * 0.75f);
        bottom = std::max(bottom, glyph.y + glyph.size * 0.2f);
    }
    const float x0 = origin.x + (full.x + left) * scale, x1 = origin.x + (full.x + right) * scale;
    // Glyph positions count down from the top of the text's rectangle, while boxes count up from
    // the bottom, so the vertical values are flipped. With the rectangle at 100 and 40 high, a
    // glyph at y = 30 of size 20 spans 15 to 34 downward, which becomes rows 106 to 125 at scale
    // 1.
    const float y1 = origin.y + (full.y + full.height - top) * scale, y0 = origin.y + (full.y + full.height - bottom) * scale;
    return Box{x0, y0, x1, y1}.Cut(shown);
}

// Starts at the graphic's own object and walks up, so with nested buttons the innermost one wins.
const Platform::Selectable* OwnerOf(const Platform::Graphic& graphic) {
    for (const auto* at = &graphic.GetTransform(); at; at = at->Parent())
        if (const auto* button = at->GetGameObject().GetComponent<Platform::Selectable>()) return button;
    return nullptr;
}

std::vector<Shown> ShownGraphics(const std::vector<Platform::GameObject*>& roots) {
    std::vector<Shown> shown;
    for (auto* root : roots) {
        if (!root || !root->ActiveInHierarchy()) continue;
        for (const auto* graphic : root->GetComponentsInChildren<Platform::Graphic>(false)) {
            const auto* canvas = graphic->GetCanvas();
            // World-space canvases are left out because `ScreenBox` maps to pixels with just a
            // scale and an offset, which cannot place a canvas standing in the scene.
            if (!graphic->IsActiveAndEnabled() || !canvas || canvas->RootCanvas().RenderMode() == Platform::RenderMode::WorldSpace) continue;
            const auto box = ScreenBox(*graphic);
            if (!box) continue;
            const bool picture = dynamic_cast<const Platform::Image*>(graphic) || dynamic_cast<const Platform::RawImage*>(graphic);
            const auto* text = picture ? nullptr : dynamic_cast<const Platform::Text*>(graphic);
            shown.push_back({graphic, *box, text ? text->GetText() : std::string(), text ? InkBox(*text, *box) : *box, OwnerOf(*graphic)});
        }
    }
    return shown;
}

// Compares each pair of touch targets once and reports those that share an area where it is
// unclear which one a touch is meant for. Visibility plays no part in choosing the targets.
void Overlaps(const std::vector<Shown>& shown, std::vector<std::string>& faults) {
    std::vector<const Shown*> targets;
    for (const auto& entry : shown)
        if (entry.graphic->RaycastTarget()) targets.push_back(&entry);
    for (std::size_t i = 0; i < targets.size(); ++i)
        for (std::size_t j = i + 1; j < targets.size(); ++j) {
            const auto& a = *targets[i];
            const auto& b = *targets[j];
            const Box common = a.box.Cut(b.box);
            // Neighbours may share an edge: boxes ending at 100 and starting at 99 pass, while a
            // start at 98 is looked at further.
            if (common.Width() <= 1 || common.Height() <= 1) continue;
            const auto& objectA = a.graphic->GetGameObject();
            const auto& objectB = b.graphic->GetGameObject();
            if (IsAncestor(objectA, objectB) || IsAncestor(objectB, objectA)) continue;
            // A backdrop, a shade over the whole screen or an invisible touch area may hold what lies
            // on it; a button may not hold another.
            const Box screen{0, 0, static_cast<float>(Platform::Screen::Width()), static_cast<float>(Platform::Screen::Height())};
            // The outer box must contain the inner one and be no button, be invisible, or fill the
            // screen. A panel around a button passes, but a button that sticks out of the panel by
            // 5 pixels does not, as `Holds` allows only one.
            const auto holder = [&](const Shown& outer, const Shown& inner) {
                return outer.box.Holds(inner.box) && (!IsButton(*outer.graphic) || Alpha(*outer.graphic) <= 0.0f || outer.box.Holds(screen));
            };
            // Tried both ways round, since the order in the list does not say which of the two is
            // the outer one.
            if (holder(a, b) || holder(b, a)) continue;
            faults.push_back("overlap: " + Describe(*a.graphic) + " " + Pixels(a.box) + " and " + Describe(*b.graphic) + " " + Pixels(b.box));
        }
}

/// What is drawn over a button it is no part of: a text on another text, a text on a button's
/// pictures or touch area, two buttons' pictures on each other. A text or picture may lie on a
/// backdrop or panel that holds it whole, and on what it is part of.
void DrawnOverlaps(const std::vector<Shown>& shown, std::vector<std::string>& faults) {
    const Box screen{0, 0, static_cast<float>(Platform::Screen::Width()), static_cast<float>(Platform::Screen::Height())};
    // Decides whether two graphics belong together, so that lying on each other is part of the
    // design: a parent and its child, or parts of the same button or of nested ones.
    const auto related = [](const Shown& a, const Shown& b) {
        const auto& objectA = a.graphic->GetGameObject();
        const auto& objectB = b.graphic->GetGameObject();
        if (&objectA == &objectB || IsAncestor(objectA, objectB) || IsAncestor(objectB, objectA)) return true;
        // Parts of one button, or of a button and what it holds.
        if (a.owner && b.owner &&
            (a.owner == b.owner || IsAncestor(a.owner->GetGameObject(), b.owner->GetGameObject()) ||
             IsAncestor(b.owner->GetGameObject(), a.owner->GetGameObject())))
            return true;
        if (a.owner && IsAncestor(a.owner->GetGameObject(), objectB)) return true;
        if (b.owner && IsAncestor(b.owner->GetGameObject(), objectA)) return true;
        return false;
    };
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const auto& a = shown[i];
            const auto& b = shown[j];
            if (Alpha(*a.graphic) <= 0.0f || Alpha(*b.graphic) <= 0.0f) continue;
            const bool textA = !a.text.empty(), textB = !b.text.empty();
            // Two pictures matter only when both belong to buttons. Other decoration may overlap
            // freely.
            if (!textA && !textB && (!a.owner || !b.owner)) continue;
            // Ink is compared, not boxes, because a text's rectangle is often much larger than its
            // glyphs and its blank margin covers nothing.
            const Box common = a.ink.Cut(b.ink);
            // Two pixels are allowed here, one more than for touch targets, as the ink box is an
            // estimate from glyph sizes.
            if (common.Width() <= 2 || common.Height() <= 2 || related(a, b)) continue;
            if (a.box.Holds(screen) || b.box.Holds(screen)) continue;
            if (textA != textB) {
                // A text on a picture: a fault only when the picture is a button's, or takes touches.
                const auto& text = textA ? a : b;
                const auto& under = textA ? b : a;
                if (!under.owner && !under.graphic->RaycastTarget()) continue;
                // A panel that takes touches may carry a text lying wholly on it, but a text
                // crossing its edge is reported. A picture of another button gets no such pass,
                // even when it holds the text whole.
                if (!under.owner && under.box.Holds(text.ink)) continue;
            } else if (!textA) {
                // Two pictures, each of a button of its own.
                if (a.box.Holds(b.box) && !IsButton(*a.graphic)) continue;
                // The same test with the roles swapped. A picture that is merely part of a button
                // may hold another button's picture, but one that carries the button itself may
                // not.
                if (b.box.Holds(a.box) && !IsButton(*b.graphic)) continue;
            }
            // Two texts come here without a further test: once their ink overlaps and they are
            // unrelated, that is a fault. The message gives the ink box, not the full rectangle.
            const auto name = [](const Shown& entry) {
                return Describe(*entry.graphic) + (entry.text.empty() ? std::string() : " '" + entry.text + "'") + " " + Pixels(entry.ink);
            };
            faults.push_back("drawn over: " + name(a) + " and " + name(b));
        }
}

// Reports visible texts and pictures that reach beyond the safe area by more than a pixel. Other
// kinds of graphic are passed over.
void SafeArea(const std::vector<Shown>& shown, std::vector<std::string>& faults) {
    const auto area = Platform::Screen::SafeArea();
    const Box safe{area.x, area.y, area.x + area.width, area.y + area.height};
    const Box screen{0, 0, static_cast<float>(Platform::Screen::Width()), static_cast<float>(Platform::Screen::Height())};
    for (const auto& entry : shown) {
        if (Alpha(*entry.graphic) <= 0.0f) continue;
        const bool isText = !entry.text.empty();
        if (!isText && !dynamic_cast<const Platform::Image*>(entry.graphic) && !dynamic_cast<const Platform::RawImage*>(entry.graphic)) continue;
        // A backdrop over the whole screen covers the unsafe edges on purpose.
        if (!isText && entry.box.Holds(screen)) continue;
        const auto* rect = entry.graphic->GetComponent<Platform::RectTransform>();
        const auto* canvas = entry.graphic->GetCanvas();
        // This box is already cut to the screen, so it cannot show that something runs off the
        // edge. It is kept only for graphics clipped by a container, such as a scrolled list,
        // where just the visible part has to lie inside.
        Box drawn = entry.box;
        if (rect && canvas) {
            const auto full = rect->RectInRoot();
            const float scale = canvas->RootCanvas().ScaleFactor();
            const auto clipped = entry.graphic->VisibleRectInRoot();
            // Drawn whole (not cut by a clipping container): its whole rectangle must be on the screen.
            if (clipped && std::fabs(clipped->width - full.width) < 0.5f && std::fabs(clipped->height - full.height) < 0.5f) {
                // With the safe area starting at 0, a picture from -30 to 100 has a cut box from 0
                // to 100 and would pass. Its whole rectangle starts at -30 and is reported.
                const auto origin = canvas->RootCanvas().PixelRect().Position();
                drawn = {origin.x + full.x * scale, origin.y + full.y * scale, origin.x + (full.x + full.width) * scale,
                         origin.y + (full.y + full.height) * scale};
            }
        }
        if (!safe.Holds(drawn))
            faults.push_back(std::string(isText ? "text" : "image") + " outside the safe area " + Pixels(safe) + ": " + Describe(*entry.graphic) + " " +
                             Pixels(drawn));
    }
}

// Measures contrast on rendered pixels. One frame is captured with the texts and one without, and
// the pixels that differ are the ink. No knowledge of fonts or backgrounds is needed.
void Contrast(const std::vector<Shown>& shown, std::vector<std::string>& faults) {
    std::vector<const Shown*> texts;
    for (const auto& entry : shown)
        if (!entry.text.empty() && Alpha(*entry.graphic) > 0.0f) texts.push_back(&entry);
    if (texts.empty()) return;
    const int width = Platform::Screen::Width(), height = Platform::Screen::Height();
    // Captured at the screen's own size, so that box coordinates can be used directly as pixel
    // positions.
    const auto with = Platform::ScreenFrame::Capture(width, height);
    std::vector<Platform::Graphic*> hidden;
    for (const auto* text : texts) {
        auto* graphic = const_cast<Platform::Graphic*>(text->graphic);
        // All texts go off before the second capture, so two frames serve for every text and none
        // of them appears as the background of another.
        graphic->SetEnabled(false);
        hidden.push_back(graphic);
    }
    const auto without = Platform::ScreenFrame::Capture(width, height);
    // Only enabled graphics were listed, so switching them all on restores the scene. Nothing may
    // return between hiding and this line, or the texts would stay off.
    for (auto* graphic : hidden) graphic->SetEnabled(true);
    for (const auto* text : texts) {
        // The pixels the text changed, the most changed first: its ink, whatever the font.
        std::vector<std::pair<int, double>> ink;
        // Widened to whole pixels: a box from 10.3 to 20.2 is read over columns 10 to 20. The
        // loops then keep to the frame, since a rounded edge must not index outside it.
        const int x0 = static_cast<int>(std::floor(text->box.x0)), x1 = static_cast<int>(std::ceil(text->box.x1));
        const int y0 = static_cast<int>(std::floor(text->box.y0)), y1 = static_cast<int>(std::ceil(text->box.y1));
        for (int y = std::max(y0, 0); y < std::min(y1, height); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, width); ++x) {
                const auto a = with->GetPixel(x, y), b = without->GetPixel(x, y);
                // The sum over three channels, from 0 for an untouched pixel to 765 for black
                // against white.
                const int change = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
                // Compares the pixel with what lies beneath it at the same place, so a text over a
                // varied picture is judged against its real surroundings.
                if (change > 0) ink.push_back({change, ContrastRatio(Luminance(a), Luminance(b))});
            }
        const std::string what = "text '" + text->text + "' (" + Describe(*text->graphic) + ")";
        // No pixel changed: the text is covered by something or has the colour of its background.
        // Leaving here also keeps `front()` below off an empty list.
        if (ink.empty()) {
            faults.push_back("contrast: " + what + " cannot be seen");
            continue;
        }
        // The fully inked pixels decide: a font's soft edges blend toward what lies below.
        std::sort(ink.begin(), ink.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        const int strongest = ink.front().first;
        std::vector<double> ratios;
        // Keeps pixels with at least three quarters of the strongest change: with a strongest of
        // 600, those from 450 up. The strongest always qualifies, so `ratios` is not empty.
        // Whole-number arithmetic avoids rounding.
        for (const auto& [change, ratio] : ink)
            if (change * 4 >= strongest * 3) ratios.push_back(ratio);
        // Puts just the middle value in its place without a full sort. For an even count it is the
        // upper of the two middle ones, so four ratios give the third smallest. A median keeps a
        // few odd pixels from deciding.
        std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
        const double median = ratios[ratios.size() / 2];
        if (median < MinimumTextContrast) {
            char ratio[32];
            std::snprintf(ratio, sizeof ratio, "%.2f", median);
            faults.push_back("contrast: " + what + " reads at " + ratio + " : 1");
        }
    }
}

}  // namespace

// The arguments may come in either order. The 0.05 keeps black from dividing by zero and bounds
// the result: equal luminances give 1, and white on black gives 1.05 / 0.05 = 21.
double ContrastRatio(double luminanceA, double luminanceB) {
    const double light = std::max(luminanceA, luminanceB), dark = std::min(luminanceA, luminanceB);
    return (light + 0.05) / (dark + 0.05);
}

// The list is gathered once, so the checks all judge the same state of the screen. An empty result
// means that no check found a fault.
std::vector<std::string> AuditScreen(const std::vector<Platform::GameObject*>& roots, AuditDepth depth) {
    const auto shown = ShownGraphics(roots);
    std::vector<std::string> faults;
    Overlaps(shown, faults);
    if (depth == AuditDepth::WithDrawnOverlaps) DrawnOverlaps(shown, faults);
    SafeArea(shown, faults);
    Contrast(shown, faults);
    return faults;
}

}  // namespace TestSupport
