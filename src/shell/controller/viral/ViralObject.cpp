/*
 * Turns the stored fields of one viral token into finished texts. The getters share text(), which
 * picks the field, then the language, and then fills in the tokens. image() sends its path through
 * the same lookup before the social layer makes an address of it, and record() gathers the
 * results. Fields that are not an object become an empty one at construction, so lookups simply
 * find no text.
 */
#include "controller/viral/ViralObject.h"

#include "SocialNetwork.h"
#include "engine/classes/Locale.h"
#include "model/common/Settings.h"

ViralObject::ViralObject(std::string tokenId, rt::Value fields)
    : tokenId_(std::move(tokenId)), fields_(fields.isObject() ? std::move(fields) : rt::Value::object()) {}

std::string ViralObject::language() {
    std::string l = Settings::LANGUAGE();
    return l.empty() ? "en" : l;
}

std::optional<std::string> ViralObject::text(const char* field, const rt::Value& tokens) const {
    rt::Value texts = fields_.get(field);
    if (!texts.isObject()) return std::nullopt;
    rt::Value t = texts.get(language());
    // An entry that is missing or not a string falls back to English: with only {"en": "Hi"}
    // stored and the language "de", the result is "Hi". An empty string still counts as a text and
    // is returned as it is.
    if (!t.isString()) t = texts.get("en");
    if (!t.isString()) return std::nullopt;
    if (tokens.isObject()) return Locale::replaceTokens(t.asString(), tokens);
    return t.asString();
}

std::optional<std::string> ViralObject::title(const rt::Value& tokens) const { return text("title", tokens); }
std::optional<std::string> ViralObject::description(const rt::Value& tokens) const {
    return text("description", tokens);
}
std::optional<std::string> ViralObject::message(const rt::Value& tokens) const { return text("message", tokens); }
std::optional<std::string> ViralObject::caption(const rt::Value& tokens) const { return text("caption", tokens); }
std::optional<std::string> ViralObject::actions(const rt::Value& tokens) const { return text("actions", tokens); }

std::string ViralObject::image(const rt::Value& tokens) const {
    rt::Value values = tokens.isObject() ? tokens : rt::Value::object();
    values.set("token_id", tokenId_);
    values.set("language", language());
    values.set("network", Settings::NETWORK());
    auto path = text("image", values);
    std::string address = SocialNetwork::getCorrectImageUrl(path ? rt::Value(*path) : rt::Value());
    // No picture stays no picture rather than a bare version query.
    if (!address.empty() && SocialNetwork::isFacebook()) address += "?v=" + Settings::VERSION_ETC();
    return address;
}

rt::Value ViralObject::record(const rt::Value& tokens) const {
    auto put = [](const std::optional<std::string>& t) { return t ? rt::Value(*t) : rt::Value::null(); };
    // The braces evaluate from top to bottom, so the texts are filled before image() adds its own
    // entries to the tokens.
    return rt::Value::object({{"token_id", tokenId_},
                              {"title", put(title(tokens))},
                              {"description", put(description(tokens))},
                              {"caption", put(caption(tokens))},
                              {"actions", put(actions(tokens))},
                              {"image", image(tokens)}});
}
