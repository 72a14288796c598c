/*
 * Funnels the public requests into one private sender; the public method supplies the address and
 * whether the auth key is added. The sender either answers at once when offline or completes the
 * parameters and hands them to Http::Request. The exception and version wrappers go through the
 * general and setup methods, so they follow the same rules.
 */
#include "GameApi.h"

#include "engine/transport/Http.h"
#include "engine/transport/HttpChecker.h"
#include "engine/transport/TransportLinks.h"
#include "model/common/Urls.h"

void GameApi::callGame(const std::string& action, rt::Value params, HttpCallback callback, HttpCallback error) {
    call(Urls::API_GAME(), true, action, std::move(params), std::move(callback), std::move(error));
}

void GameApi::callSetup(const std::string& action, rt::Value params, HttpCallback callback, HttpCallback error) {
    call(Urls::API_SETUP(), false, action, std::move(params), std::move(callback), std::move(error));
}

void GameApi::callGeneral(const std::string& action, rt::Value params, HttpCallback callback, HttpCallback error) {
    call(Urls::API_GENERAL(), true, action, std::move(params), std::move(callback), std::move(error));
}

void GameApi::sendException(rt::Value params, HttpCallback answer, HttpCallback failure) {
    callGeneral(GENERAL__EXCEPTION, std::move(params), std::move(answer), std::move(failure));
}

void GameApi::getClientVersions(HttpCallback answer) {
    callSetup(SETUP__GET_CLIENT_VERSIONS, rt::Value::object(), std::move(answer));
}

void GameApi::call(const std::string& address, bool addAuthKey, const std::string& action, rt::Value params,
                   HttpCallback callback, HttpCallback error) {
    const std::string authKey = TransportLinks::currentAuthKey();
    // Offline once the user is known: an empty answer at once, nothing sent.
    if (!HttpChecker::connectionAvailable() && !authKey.empty()) {
        // The success callback, not the error one, runs here before call returns. It gets params
        // as passed in, since "ak" and "action" are added further down.
        if (callback) callback(rt::Value::object(), params.isObject() ? params : rt::Value::object());
        return;
    }
    if (!params.isObject()) params = rt::Value::object();
    // A key the caller put in is kept, while "action" below replaces a field of that name.
    if (addAuthKey && !params.has("ak")) params.set("ak", authKey);
    params.set("action", action);
    // The error handler fills two arguments, so it is copied where callback is moved.
    Http::Request(address, params, std::move(callback), {}, error, error);
}
