/*
 * Reads the configuration document into typed fields and answers lookups by key and by message
 * code. Parse fills only the document's own fields; the message table stays empty until
 * setupLocalization builds it from game_messages for one language. getLocalizedMessage then works
 * from that table alone and never looks at the records again. A change to game_messages therefore
 * shows up in texts only after the table is rebuilt.
 */
#include "sdk/RemoteConfig.h"

#include <algorithm>

#include "framework/Random.h"
#include "platform/data/RecordSerializer.h"
#include "sdk/ZTManager.h"

namespace ZentrikSdk {
namespace {

// The pointer leads into the list itself, so it dangles once that array is changed or the
// configuration is replaced. With duplicate keys the earliest item wins.
template <class T, class Key>
const T* FindFirst(const std::optional<std::vector<T>>& list, std::string_view key, Key T::*member) {
    if (!list) return nullptr;
    for (const auto& item : *list)
        if (item.*member == key) return &item;
    return nullptr;
}

// A list A, B, C merged with B, D becomes A, C, B, D: a replaced record moves to the end. Every
// old record of a matching key goes, while duplicates inside the added records all stay. The added
// records must not be the list itself, since it is erased from while they are being read.
template <class T, class Key>
void ReplaceByKey(std::optional<std::vector<T>>& list, const std::vector<T>& added, Key T::*member) {
    if (!list) list.emplace();
    std::erase_if(*list, [&](const T& item) {
        return std::any_of(added.begin(), added.end(), [&](const T& a) { return a.*member == item.*member; });
    });
    list->insert(list->end(), added.begin(), added.end());
}

// The search resumes behind the inserted value, so a value that contains its own placeholder does
// not loop for ever. The placeholder must not be empty.
void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

}  // namespace

// localizedMessages is missing on purpose: it is derived from game_messages and the chosen
// language.
void RemoteConfig::Describe(Platform::Members<RemoteConfig>& m) {
    m.Field("ads_places", &RemoteConfig::ads_places)
        .Field("ads_groups", &RemoteConfig::ads_groups)
        .Field("ads_settings", &RemoteConfig::ads_settings)
        .Field("game_messages", &RemoteConfig::game_messages)
        .Field("runtime", &RemoteConfig::runtime)
        .Field("settings", &RemoteConfig::settings)
        .Field("game_settings", &RemoteConfig::game_settings);
}

RemoteConfig RemoteConfig::Parse(std::string_view text) {
    RemoteConfig config;
    Platform::RecordSerializer::Populate(Platform::JsonText::Parse(text), config);
    return config;
}

const RCAdsPlaceDTO* RemoteConfig::findAdsPlace(std::string_view place) const {
    return FindFirst(ads_places, place, &RCAdsPlaceDTO::place);
}

const RCAdsGroupDTO* RemoteConfig::findAdsGroup(std::string_view group) const {
    return FindFirst(ads_groups, group, &RCAdsGroupDTO::group);
}

const RCLocalizedMessagesDTO* RemoteConfig::getRemoteLocalizedMessages(std::string_view key) const {
    return FindFirst(game_messages, key, &RCLocalizedMessagesDTO::code);
}

// The pointer leads into the record and lives no longer than it. A language with a column gives a
// non-null pointer even when its text is empty, so callers check both. The three Chinese values
// share one column.
const std::string* RemoteConfig::TextFor(const RCLocalizedMessagesDTO& r, ZentrikLanguage language) {
    using L = ZentrikLanguage;
    switch (language) {
        case L::English:
            return &r.text_en;
        case L::Arabic:
            return &r.text_ar;
        case L::Chinese:
        case L::ChineseSimplified:
        case L::ChineseTraditional:
            return &r.text_zh;
        case L::French:
            return &r.text_fr;
        case L::German:
            return &r.text_de;
        case L::Hindi:
            return &r.text_hi;
        case L::Indonesian:
            return &r.text_id;
        case L::Italian:
            return &r.text_it;
        case L::Japanese:
            return &r.text_ja;
        case L::Korean:
            return &r.text_ko;
        case L::Polish:
            return &r.text_pl;
        case L::Portuguese:
            return &r.text_pt;
        case L::Russian:
            return &r.text_ru;
        case L::Spanish:
            return &r.text_es;
        case L::Thai:
            return &r.text_th;
        case L::Turkish:
            return &r.text_tr;
        case L::Ukrainian:
            return &r.text_uk;
        case L::Vietnamese:
            return &r.text_vi;
        default:
            return nullptr;
    }
}

void RemoteConfig::setupLocalization(ZentrikLanguage language) {
    // Set before the early return below, so the language changes even when the document has no
    // messages.
    ZTManager::Instance().CurrentLanguage = language;
    localizedMessages.clear();
    if (!game_messages) return;
    for (const auto& record : *game_messages) {
        // Records that share a code collect in one entry, and getLocalizedMessage picks among
        // their texts.
        auto& entry = localizedMessages[record.code];
        const std::string* text = TextFor(record, language);
        // English comes first so that an empty English text is stored as it is and not counted as
        // a fallback.
        if (language == ZentrikLanguage::English) {
            entry.messages.push_back(record.text_en);
        } else if (text && !text->empty()) {
            entry.messages.push_back(*text);
        } else {
            // One missing translation marks the whole code, even if its other records have a text
            // in the language.
            entry.defaultValue = true;
            entry.messages.push_back(record.text_en);
        }
    }
}

bool RemoteConfig::hasLocalizedMessage(std::string_view code) const {
    return localizedMessages.find(code) != localizedMessages.end();
}

std::pair<std::string, bool> RemoteConfig::getLocalizedMessage(std::string_view code, const NullableString& val1,
                                                               const NullableString& val2, const NullableString& val3,
                                                               const NullableString& val4,
                                                               const NullableString& val5) const {
    auto found = localizedMessages.find(code);
    // The caller gets the code itself as visible text. The false flag looks the same as for a
    // translated message; hasLocalizedMessage tells them apart.
    if (found == localizedMessages.end() || found->second.messages.empty()) return {std::string(code), false};
    const auto& entry = found->second;
    // A copy, so the replacements below leave the placeholders in the table intact for the next
    // call.
    auto text =
        entry.messages[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(entry.messages.size())))];
    const NullableString* values[] = {&val1, &val2, &val3, &val4, &val5};
    // With "Hi {1}, {2}", val1 "Ann" and val2 absent the result is "Hi Ann, {2}".
    for (int i = 0; i < 5; ++i)
        if (*values[i]) ReplaceAll(text, "{" + std::to_string(i + 1) + "}", **values[i]);
    return {text, entry.defaultValue};
}

void RemoteConfig::UpdateAdsPlaces(const std::vector<RCAdsPlaceDTO>& places) {
    ReplaceByKey(ads_places, places, &RCAdsPlaceDTO::place);
}

void RemoteConfig::UpdateAdsGroups(const std::vector<RCAdsGroupDTO>& groups) {
    ReplaceByKey(ads_groups, groups, &RCAdsGroupDTO::group);
}

// Only the records change here; lookups by code keep the old texts until setupLocalization or
// InitLocalizations runs.
void RemoteConfig::UpdateGameMessages(const std::vector<RCLocalizedMessagesDTO>& messages) {
    ReplaceByKey(game_messages, messages, &RCLocalizedMessagesDTO::code);
}

}  // namespace ZentrikSdk
