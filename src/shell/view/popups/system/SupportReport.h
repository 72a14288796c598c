#pragma once
// The support report: one JSON object on the player, the device and the
// client, sent as the field "p" (JSON, zlib, standard Base64) of the general
// action "helpscout". The player's auth key and the social network's access
// tokens are cut out of every text it carries.

#include <optional>
#include <string>

#include "engine/transport/HttpCallback.h"
#include "rt/core/Value.h"

class SupportReport {
public:
    static constexpr const char* ACTION = "helpscout";

    // email: left out when none; rate: only on the rating paths.
    static rt::Value make(const std::string& message, const std::optional<std::string>& email,
                          const std::optional<int>& rate);
    static std::string encode(const rt::Value& report);
    // Posts it; without handlers the reply is not looked at.
    static void post(const rt::Value& report, HttpCallback complete = {}, HttpCallback error = {});
    // The text with every secret the client holds cut out.
    static std::string withoutSecrets(std::string text);
};
