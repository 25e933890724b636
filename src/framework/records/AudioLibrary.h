#pragma once
// The framework's default interface sounds, the asset "AudioLibrary".
#include <memory>

#include "framework/ScriptableAsset.h"
#include "platform/audio/AudioClip.h"
#include "platform/data/JsonValue.h"

namespace Wendax {

/// Clips played where a button, toggle or screen names no sound of its own; each may be unset.
/// The document names clips by their paths ("Audio/Sfx/button_click"). Main thread only.
class AudioLibrary : public Tovik::ScriptableAsset {
public:
    using ClipPtr = std::shared_ptr<Platform::AudioClip>;
    static constexpr const char* ResourceName = "AudioLibrary";

    /// Loaded once from the resources. When the resource is missing or unreadable (logged), an
    /// empty library stands in.
    static AudioLibrary& Instance();

    const ClipPtr& DefaultButtonClick() const { return _defaultButtonClick; }
    const ClipPtr& DefaultToggleClick() const { return _defaultToggleClick; }
    const ClipPtr& DefaultScreenOpening() const { return _defaultScreenOpening; }
    void SetDefaultButtonClick(ClipPtr clip) { _defaultButtonClick = std::move(clip); }
    void SetDefaultToggleClick(ClipPtr clip) { _defaultToggleClick = std::move(clip); }
    void SetDefaultScreenOpening(ClipPtr clip) { _defaultScreenOpening = std::move(clip); }

    /// "_defaultButtonClick", "_defaultToggleClick", "_defaultScreenOpening": clip paths; a path
    /// no clip has is logged and leaves that sound unset.
    void Read(const Platform::JsonValue& document);

private:
    ClipPtr _defaultButtonClick;
    ClipPtr _defaultToggleClick;
    ClipPtr _defaultScreenOpening;
};

}  // namespace Wendax
