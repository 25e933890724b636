#pragma once
// Number forms of stored floats: the shortest text that reads back as the same float, and
// rounding to a fixed number of decimals.
namespace Platform {

class FloatFormat {
public:
    /// The double closest to the shortest decimal text of `value`, so that a float written as a
    /// JSON number shows that text (0.1f is written 0.1, 1.0f is written 1.0) and reads back as
    /// the same float.
    static double ShortestDouble(float value);
    /// `value` rounded to `decimals` places (0..15), halfway cases to the even digit.
    static double RoundToEven(double value, int decimals);
    /// Whether a double converts to a float without overflowing to infinity (NaN and the
    /// infinities themselves convert).
    static bool FitsFloat(double value);
};

}  // namespace Platform
