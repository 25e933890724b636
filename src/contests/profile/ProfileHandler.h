#pragma once
// The player profile: the display name with its default and badge flags (ProfileHandler), the
// avatars (ProfileAvatarsController: which exist, which are unlocked, the selection, their
// pictures and server numbers), the component that shows the selected avatar, and the shortened
// user id. Everything reads the current save record on every call, so a replaced save is seen at
// once; the default name and the start-up unlocks are applied when the handler is first made.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contests/ProfileAvatarsController.h"
#include "economy/IProfile.h"
#include "framework/DeferredBehaviour.h"
#include "platform/core/Event.h"
#include "platform/ui/Sprite.h"

namespace Game {

class ProfileData;

/// One per process, made on first use of Instance. Main thread.
class ProfileHandler {
public:
    /// Made with its avatar controller, then a default name "Player<n>" is stored when the saved
    /// one is missing or blank.
    static ProfileHandler& Instance();

    /// The current save's profile; null without a save.
    ProfileData* Data() const;
    std::string UserName() const;
    ProfileAvatarsController& AvatarsController() { return _avatars; }
    /// Tracks "change_name", stores the name, marks it changed and raises NameChanged. The name
    /// is not checked (the name field does that).
    void ChangeName(const std::string& name);
    bool IsNameChanged() const;
    /// The name was never changed, or the avatar never confirmed.
    bool IsNotificationsActive() const;
    Platform::Event<const std::string&>& NameChanged() { return _nameChanged; }

    /// "Player" and a random number in [0, 2147483647).
    static std::string MakeDefaultName();

private:
    ProfileHandler();
    ProfileAvatarsController _avatars;
    Platform::Event<const std::string&> _nameChanged;
};

/// The economy's view of the avatars: the handler's controller.
class ProfileAvatarsLink final : public IProfileAvatars {
public:
    bool IsAvatarUnlocked(const std::string& avatarId) const override;
    void UnlockAvatar(const std::string& avatarId) override;
};

/// Shows the selected avatar in the rounded image on its object, following every update. Scene
/// component; main thread.
class ProfileAvatar : public Wendax::DeferredBehaviour {
public:
    /// The sprite shown last (none for a missing picture).
    const std::shared_ptr<const Platform::Sprite>& Shown() const { return _shown; }

protected:
    void DeferredAwake() override;
    void DeferredOnDestroy() override;
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<ProfileAvatar>(); }

private:
    void Show(std::shared_ptr<const Platform::Sprite> sprite);
    std::shared_ptr<const Platform::Sprite> _shown;
    std::optional<Platform::Subscription> _subscription;
};

}  // namespace Game
