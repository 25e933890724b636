#pragma once
// Which canvas's sorting order the elements of a canvas go by, for drawing and for touches.
namespace Platform {

class Canvas;

/// The nearest canvas up the chain (the canvas itself included) that overrides the sorting, else
/// the root canvas.
const Canvas& SortingCanvas(const Canvas& canvas);

}  // namespace Platform
