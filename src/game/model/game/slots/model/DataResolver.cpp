/*
 * Fills the container of a request type from a broker answer. The answer is decoded if it is JSON
 * text, then checked for an error, and only then is the container reset and filled field by field.
 * For each field, valueAt() finds the value, isReceived() checks its kind and the field's parser
 * stores it. The container is shared per request type, so a later answer replaces an earlier one.
 */
#include "model/game/slots/model/DataResolver.h"

#include "engine/debug/Debug.h"
#include "engine/utils/JsonUtil.h"
#include "model/game/slots/RequestType.h"
#include "model/game/slots/model/DataContainerType.h"
#include "model/game/slots/model/data/base/DataContainer.h"
#include "model/game/slots/model/data/dicts/base/DataConfig.h"
#include "model/game/slots/model/data/parsers/base/IDataParser.h"

namespace {
bool isReceived(const rt::Value& v, DataImpl type) {
    switch (type) {
        case DataImpl::Integer: return DataContainer::isInt32(v);
        case DataImpl::Flag: return v.isBool();
        case DataImpl::Text: return v.isString();
        case DataImpl::List: return v.isArray();
        // Any value passes as an object here; the caller has already skipped nil ones.
        case DataImpl::Object: return true;
        // A field declared as GameUser is refused whatever value arrives.
        case DataImpl::GameUser: return false;
    }
    return false;
}

// Follows the key path one step at a time: keys "a" and "b" lead to answer.a.b. A missing step
// gives nil, which the caller takes as "not sent".
rt::Value valueAt(const rt::Value& answer, const DataType& type) {
    // A field without a key path receives the whole answer.
    if (!type.keys) return answer;
    rt::Value at = answer;
    for (const std::string& key : *type.keys) {
        if (!at.isContainer()) return rt::Value();
        at = at.get(key);
        if (at.isNil()) return rt::Value();
    }
    return at;
}
}  // namespace

bool DataResolver::attemptToParseData(int requestTypeId, const rt::Value& answer, const ErrorCallback& onError) const {
    if (answer.isNil()) return false;
    const RequestType* request = RequestType::getType(requestTypeId);
    if (!request || !request->containerType()) {
        Debug::error("DataResolver::attemptToParseData - no request of type " + std::to_string(requestTypeId));
        return false;
    }
    rt::Value data = answer;
    // This tests the first character only, so text that starts with a space or "[" is not decoded.
    if (answer.isString() && answer.asString().rfind('{', 0) == 0) {
        try {
            data = JsonUtil::decode(answer.asString());
        } catch (const JsonUtil::ParseError& e) {
            Debug::error("DataResolver::attemptToParseData - the answer to \"" + request->name() +
                         "\" is no JSON: " + e.what());
        }
    }
    // This check has to come before the reset below, or an error answer would wipe the values
    // received earlier.
    if (data.isContainer() && data.has("error")) {
        const std::string code = data.get("error").get("code").toString();
        Debug::error("DataResolver:attemptToParseError - request \"" + request->name() + "\" has failed with error #" +
                     code);
        if (onError) onError(code, request->name());
        return false;
    }
    DataContainer& container = request->containerType()->container();
    DataConfig& config = request->containerType()->config();
    // Without the reset, fields absent from this answer would keep the values of the previous one.
    container.reset();
    for (int id = 0; id < static_cast<int>(config.size()); ++id) {
        const DataType* type = config.getType(id);
        const rt::Value value = valueAt(data, *type);
        // An absent field is no error: it keeps its default and is not logged.
        if (value.isNil()) continue;
        // A value of the wrong kind costs only its own field; the rest are still filled and the
        // method still returns true.
        if (!isReceived(value, type->initialDataImpl)) {
            Debug::error("DataResolver::attemptToParseData - data with name \"" + type->name +
                         "\" do not correspond to the declared type " + dataImplName(type->initialDataImpl));
            continue;
        }
        if (type->parser) type->parser->parse(*type, value, container);
    }
    return true;
}
