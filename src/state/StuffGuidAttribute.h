#pragma once
// The authoring tools' marker of text members that hold an item guid.

namespace Game {

/// No effect at run time.
class StuffGuidAttribute {
public:
    explicit StuffGuidAttribute(bool keepLabel = false) : _keepLabel(keepLabel) {}
    /// The inspector keeps the member's label.
    bool KeepLabel() const { return _keepLabel; }

private:
    bool _keepLabel;
};

}  // namespace Game
