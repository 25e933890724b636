#pragma once
// Reading the game backend's JSON answers (for the library's own sources).
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/gamebackend/ApiAccount.h"
#include "platform/gamebackend/ApiErrors.h"
#include "platform/gamebackend/ApiSocial.h"

namespace Platform::GameBackend::ApiJson {

using nlohmann::json;

/// The answer as an object; WebTransportException (data processing) for anything else.
inline json ParseAnswer(const std::string& body) {
    auto parsed = json::parse(body, nullptr, false);
    if (!parsed.is_object())
        throw WebTransportException(WebTransportStatus::DataProcessingError, "The server's answer is not a JSON object.");
    return parsed;
}

/// The member's text; empty when it is missing or not a text.
inline std::string Text(const json& object, const char* name) {
    auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

/// The member's integer; 0 when it is missing or not an integer.
inline std::int64_t Integer(const json& object, const char* name) {
    auto it = object.find(name);
    return it != object.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

inline bool Flag(const json& object, const char* name) {
    auto it = object.find(name);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

/// The member when it is an array, else an empty one.
inline const json& Array(const json& object, const char* name) {
    static const json empty = json::array();
    auto it = object.find(name);
    return it != object.end() && it->is_array() ? *it : empty;
}

inline ApiUser UserOf(const json& user) {
    return {Text(user, "id"),        Text(user, "username"),      Text(user, "display_name"),
            Text(user, "avatar_url"), Text(user, "lang_tag"),      Text(user, "location"),
            Text(user, "timezone"),   Text(user, "metadata"),      Text(user, "google_id"),
            Text(user, "gamecenter_id"), Text(user, "create_time"), Text(user, "update_time")};
}

inline ChannelMessage ChannelMessageOf(const json& message) {
    return {Text(message, "channel_id"), Text(message, "message_id"), static_cast<std::int32_t>(Integer(message, "code")),
            Text(message, "sender_id"),  Text(message, "username"),   Text(message, "content"),
            Text(message, "create_time"), Flag(message, "persistent")};
}

}  // namespace Platform::GameBackend::ApiJson
