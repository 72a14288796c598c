/*
 * Each accessor parses one embedded JSON file through `parseFile`, which logs a failure and hands
 * back an empty object, so callers get a container in either case. The shop catalogue takes one
 * more step and is re-encoded from JSON into compressed binary.
 */
#include "model/generated/BuiltinGameData.h"

#include "engine/debug/Debug.h"
#include "model/generated/BuiltinFiles.h"
#include "rt/codec/Amf3Writer.h"
#include "rt/codec/Zlib.h"
#include "rt/core/Json.h"

namespace {

rt::Value parseFile(const char* name) {
    auto text = builtinFile(name);
    if (!text) {
        Debug::error(std::string("BuiltinGameData::parseFile - no built-in file ") + name);
        return rt::Value::object();
    }
    auto r = rt::json::parse(*text);
    // Text that parses to a plain value, such as a lone number, is refused too, since callers
    // expect a container.
    if (!r.ok || !r.value.isContainer()) {
        Debug::error(std::string("BuiltinGameData::parseFile - ") + name + " is not a JSON object: " + r.error);
        return rt::Value::object();
    }
    return r.value;
}

}  // namespace

rt::Value BuiltinGameData::gameData() { return parseFile("game_data.json"); }
rt::Value BuiltinGameData::gameTokens() { return parseFile("game_tokens.json"); }
rt::Value BuiltinGameData::describes() { return parseFile("describes.json"); }
rt::Value BuiltinGameData::commonTokens() { return parseFile("common_tokens.json"); }
rt::Value BuiltinGameData::countries() { return parseFile("countries.json"); }
rt::Value BuiltinGameData::viralTexts() { return parseFile("viral_texts.json"); }
rt::Value BuiltinGameData::tokenItems() { return parseFile("token_items.json"); }

rt::Bytes BuiltinGameData::catalogueBytes() {
    // The catalogue is kept as JSON in the source tree for review; the build
    // carries it as the server sends it.
    auto amf = rt::amf3::write(parseFile("deposits.json"));
    // A missing deposits.json still reaches this point as an empty object and is encoded; only a
    // failed encoding gives empty bytes.
    if (!amf.ok) {
        Debug::error("BuiltinGameData::catalogueBytes - " + amf.error);
        return {};
    }
    return rt::zlib::compress(amf.bytes);
}
