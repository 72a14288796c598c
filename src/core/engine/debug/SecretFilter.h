#pragma once
// The fields that carry the user's auth key or a social-network access token.
// Their values never reach a log line: dumps write only whether they are set,
// and texts ("ak=...", "\"ak\":\"...\"") have the value replaced.

#include <string>
#include <string_view>

#include "rt/core/Value.h"

class SecretFilter {
public:
    static bool isSecretField(std::string_view name);
    // What a log shows in place of a secret value.
    static std::string placeholder(const rt::Value& v);
    // The text with the value of every secret field in query or JSON form
    // replaced by `hidden`; one pass, so any length of text is safe.
    static std::string redactText(std::string_view text, std::string_view hidden = "[hidden]");
};
