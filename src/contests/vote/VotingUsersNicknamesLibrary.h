#pragma once
// The nicknames given to designs that come without a designer's name: the resource
// "VotingUsersNicknamesLibrary" with its list "_nicknames" and the source text "_source" the list
// is made from (pieces between ";").
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/ScriptableSingleton.h"
#include "platform/core/Type.h"
#include "platform/data/JsonValue.h"
#include "platform/data/Members.h"

namespace Game {

/// Loaded on first use; none when the resource is missing (logged once). Main thread.
class VotingUsersNicknamesLibrary : public Wendax::ScriptableSingleton<VotingUsersNicknamesLibrary> {
public:
    static constexpr const char* ResourceName = "VotingUsersNicknamesLibrary";
    static VotingUsersNicknamesLibrary* Instance();
    void ReadAsset(const Platform::JsonValue& document);

    /// One uniformly at random; none for an empty list.
    std::optional<std::string> GetRandomNickname() const;
    /// Up to `count` entries in random order, none taken twice.
    std::vector<std::string> GetRandomNicknames(std::int32_t count) const;
    /// An authoring step: with a source text, the list becomes its pieces at every ";", each
    /// trimmed of white space (empty pieces kept).
    void CreateNicknamesArray();

    static void Describe(Platform::Members<VotingUsersNicknamesLibrary>& m);
    std::vector<std::string> _nicknames;
    std::string _source;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::VotingUsersNicknamesLibrary, "Game.VotingUsersNicknamesLibrary")
