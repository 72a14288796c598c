#pragma once
// The localized texts of one viral token: each field an object from language
// code to text, in the player's language (the setting LANGUAGE) or "en",
// filled with a request's tokens. The social layer reads a viral object as a
// record (`record`).

#include <optional>
#include <string>

#include "rt/core/Value.h"

class ViralObject {
public:
    ViralObject(std::string tokenId, rt::Value fields);

    const std::string& token_id() const { return tokenId_; }

    // The field's text filled with the tokens; none when the field or its text is missing.
    std::optional<std::string> title(const rt::Value& tokens = nullptr) const;
    std::optional<std::string> description(const rt::Value& tokens = nullptr) const;
    std::optional<std::string> message(const rt::Value& tokens = nullptr) const;
    std::optional<std::string> caption(const rt::Value& tokens = nullptr) const;
    std::optional<std::string> actions(const rt::Value& tokens = nullptr) const;
    // The full picture address. The tokens object (when one is given) gets
    // "token_id", "language" and "network" and keeps them.
    std::string image(const rt::Value& tokens = nullptr) const;

    // What the social layer reads: {token_id, title, description, caption, actions, image}, null for a missing text.
    rt::Value record(const rt::Value& tokens = nullptr) const;

    // The setting LANGUAGE, or "en" when it is empty.
    static std::string language();

private:
    std::optional<std::string> text(const char* field, const rt::Value& tokens) const;

    std::string tokenId_;
    rt::Value fields_;
};
