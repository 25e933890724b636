#pragma once
// What a person sees wrong on a shown screen, found on its objects and on the drawn frame: touch
// targets on top of each other, texts and pictures outside the safe area, texts that do not read.
#include <string>
#include <vector>

namespace Platform {
class GameObject;
}

namespace TestSupport {

/// The faults of the screen made of `roots` (its canvases' objects, what it draws and takes
/// touches with), each a line naming the objects:
/// - two raycast targets overlap (by more than a pixel each way) unless one is the other's
///   ancestor, or one holds the other whole and is no button;
/// - a drawn image or text leaves the screen's safe area (an image over the whole screen, a
///   backdrop, may cover it);
/// - a text's contrast against what lies under it is below 4.5 : 1, measured on the frame drawn at
///   the screen's size: the frame with the screen's texts against the one without them, at the
///   pixels the text changed (none changed: it cannot be seen).
/// With `WithDrawnOverlaps`, also what is drawn over a button it is no part of: a text on another
/// text (their laid-out glyphs), a text on a button's pictures or on a touch target, two buttons'
/// pictures on each other; a backdrop or a panel that holds a text or picture whole may.
enum class AuditDepth { TouchTargets, WithDrawnOverlaps };
std::vector<std::string> AuditScreen(const std::vector<Platform::GameObject*>& roots, AuditDepth depth = AuditDepth::TouchTargets);

/// The least contrast a text must have against what lies under it.
inline constexpr double MinimumTextContrast = 4.5;

/// The contrast ratio of two colours' relative luminances, 1 to 21.
double ContrastRatio(double luminanceA, double luminanceB);

}  // namespace TestSupport
