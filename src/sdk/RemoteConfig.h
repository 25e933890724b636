#pragma once
// The publisher's configuration document and its table of localized messages for one language.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/Members.h"
#include "sdk/RemoteConfigRecords.h"
#include "sdk/ZTUtils.h"
#include "sdk/ZentrikGameConfig.h"
#include "sdk/ZentrikLanguage.h"

namespace ZentrikSdk {

/// The texts of one message code in the table's language; `defaultValue` when any of them fell
/// back to English.
struct LocalizedMessage {
    std::vector<std::string> messages;
    bool defaultValue = false;
};

/// A new document has default runtime, settings and game settings, no ads settings, no arrays
/// and an empty message table. Main thread.
class RemoteConfig {
public:
    static constexpr const char* OverrideLanguageKey = "ZENTRIK_ENGINE_OVERRIDE_SYSTEM_LANGUAGES";

    std::optional<std::vector<RCAdsPlaceDTO>> ads_places;
    std::optional<std::vector<RCAdsGroupDTO>> ads_groups;
    /// Absent unless the document has it: a popup then shows the interstitial without its set-up.
    std::optional<RCAdsSettingsDTO> ads_settings;
    std::optional<std::vector<RCLocalizedMessagesDTO>> game_messages;
    RCRuntimeDTO runtime;
    RCSettingsDTO settings;
    ZentrikGameConfig game_settings;
    /// Built from game_messages for one language; not part of the document.
    std::map<std::string, LocalizedMessage, std::less<>> localizedMessages;

    static void Describe(Platform::Members<RemoteConfig>& m);
    /// Reads a document text. Throws SerializationException for text that is not a document.
    static RemoteConfig Parse(std::string_view text);

    /// The first placement / group of that exact name, or null (also without the array).
    const RCAdsPlaceDTO* findAdsPlace(std::string_view place) const;
    const RCAdsGroupDTO* findAdsGroup(std::string_view group) const;
    /// The first message record of that exact code, or null.
    const RCLocalizedMessagesDTO* getRemoteLocalizedMessages(std::string_view key) const;

    /// Rebuilds the table for the player's override language, else the device's (an unknown
    /// device language asks the native SDK, which may say Hindi).
    void InitLocalizations();
    /// Rebuilds the table for the language and makes it the SDK's current language.
    void setupLocalization(ZentrikLanguage language);
    /// Stores the player's language override.
    void SaveOverrideLanguage(ZentrikLanguage language);

    bool hasLocalizedMessage(std::string_view code) const;
    /// One of the code's texts at random with {1}...{5} replaced by the values given (an empty
    /// value removes its placeholder, an absent one keeps it), and whether it fell back to
    /// English. A missing code answers (code, false).
    std::pair<std::string, bool> getLocalizedMessage(std::string_view code, const NullableString& val1 = {},
                                                     const NullableString& val2 = {}, const NullableString& val3 = {},
                                                     const NullableString& val4 = {},
                                                     const NullableString& val5 = {}) const;

    /// The record's text for the language, or null when the language has no column.
    static const std::string* TextFor(const RCLocalizedMessagesDTO& record, ZentrikLanguage language);

    // Dormant merges: records of the same key are replaced, new ones appended in their order.
    void UpdateAdsPlaces(const std::vector<RCAdsPlaceDTO>& places);
    void UpdateAdsGroups(const std::vector<RCAdsGroupDTO>& groups);
    void UpdateGameMessages(const std::vector<RCLocalizedMessagesDTO>& messages);
    RemoteConfig DeepCopy() const { return *this; }
};

}  // namespace ZentrikSdk
