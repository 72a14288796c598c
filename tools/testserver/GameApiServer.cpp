/*
 * Answers the three API endpoints through one function, handle(), which looks up the request's
 * family and action in maps that tests fill. The body comes from a scripted answer, else from an
 * action handler, else from a fixture file; it is then encoded in the chosen form, and a pending
 * fault is applied last. Tests may change the maps while requests run, so a mutex guards them.
 */
#include "testserver/GameApiServer.h"

#include <httplib.h>

#include "testserver/Encoding.h"
#include "testserver/RequestParams.h"

namespace testserver {

// Only this file knows the absolute folder, so only it differs between clones
// in the compiler cache.
std::string GameApiServer::defaultFixturesDir() { return SLOTS_FIXTURES_DIR; }

GameApiServer::GameApiServer(TestServer& server, std::string fixturesDir)
    : server_(server), fixtures_(std::move(fixturesDir)) {
    for (const char* family : {"setup", "game", "general"}) {
        std::string f = family;
        // f is captured by value because the loop's string is gone by the time a request comes.
        server_.on(pathOf(f), [this, f](const httplib::Request& req) { return handle(f, req); });
    }
    // The connection monitor's address.
    server_.on("/mmr.php", [](const httplib::Request&) { return Reply{200, "1"}; });
}

GameApiServer::~GameApiServer() {
    // These handlers hold this object and must come off before it goes; the one for "/mmr.php"
    // captures nothing and stays.
    for (const char* family : {"setup", "game", "general"}) server_.off(pathOf(family));
}

std::string GameApiServer::pathOf(const std::string& family) { return "/api." + family + ".php"; }

void GameApiServer::answer(const std::string& family, const std::string& action, std::string body) {
    std::lock_guard<std::mutex> lock(mu_);
    // Stays in force for later requests of the action; a second call replaces the text.
    answers_[{family, action}] = std::move(body);
}

void GameApiServer::handleAction(const std::string& family, const std::string& action, ActionHandler handler) {
    std::lock_guard<std::mutex> lock(mu_);
    handlers_[{family, action}] = std::move(handler);
}

void GameApiServer::form(const std::string& family, const std::string& action, Form f) {
    std::lock_guard<std::mutex> lock(mu_);
    forms_[{family, action}] = f;
}

void GameApiServer::fault(const std::string& family, const std::string& action, Fault f) {
    std::lock_guard<std::mutex> lock(mu_);
    // Faults queue up per action, and handle() applies only the front one to a request.
    faults_[{family, action}].push_back(f);
}

std::vector<Received> GameApiServer::calls(const std::string& family) const { return server_.received(pathOf(family)); }

std::vector<Received> GameApiServer::calls(const std::string& family, const std::string& action) const {
    std::vector<Received> out;
    for (auto& r : calls(family))
        if (r.param("action") == action) out.push_back(r);
    return out;
}

std::string GameApiServer::fixtureAnswer(const std::string& family, const std::string& action) const {
    // Only letters, digits and "_" name a fixture file.
    bool plain = !action.empty();
    // A name like "../x" fails this test and gets UNKNOWN_ACTION, so the action cannot lead out of
    // the family's folder. The cast is needed because isalnum() is undefined for negative char
    // values.
    for (char c : action)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') plain = false;
    bool ok = false;
    std::string body;
    if (plain) body = readFile(fixtures_ + "/" + family + "/" + action + ".json", &ok);
    if (!ok) return UNKNOWN_ACTION;
    // Fixture files end with a line break that is no part of the answer.
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r')) body.pop_back();
    return body;
}

Reply GameApiServer::handle(const std::string& family, const httplib::Request& req) {
    std::string action = param(req, "action");
    std::string body;
    Form f = Form::Text;
    Fault fault;
    bool faulty = false;
    bool scripted = false;
    ActionHandler handler;
    {
        // Everything the request needs is copied out under the lock, which is released before the
        // handler runs or a file is read. A handler may therefore call answer() or fault() on this
        // object without a deadlock.
        std::lock_guard<std::mutex> lock(mu_);
        auto key = std::make_pair(family, action);
        if (auto it = answers_.find(key); it != answers_.end()) {
            body = it->second;
            scripted = true;
        }
        if (auto it = handlers_.find(key); it != handlers_.end() && !scripted) handler = it->second;
        if (auto it = forms_.find(key); it != forms_.end()) f = it->second;
        if (auto it = faults_.find(key); it != faults_.end() && !it->second.empty()) {
            fault = it->second.front();
            faulty = true;
            // A positive count is used up request by request: a Delay with count 2 followed by a
            // Fail with count 1 delays two requests, fails the third and leaves the fourth alone.
            // A count of 0 or less never runs out, so faults queued behind it are not reached.
            if (fault.count > 0 && --it->second.front().count == 0) it->second.erase(it->second.begin());
        }
    }
    // Runs even when a fault is pending, so a request whose answer is dropped still has the
    // handler's side effects.
    if (handler) {
        body = handler(req);
    } else if (!scripted) {
        body = fixtureAnswer(family, action);
    }
    switch (f) {
        case Form::Text: break;
        case Form::Base64: body = base64(body); break;
        case Form::Base64Servers: body = base64Servers(body); break;
        // Compression comes first, as base64 must be the outer layer for the answer to travel as
        // text.
        case Form::Base64Zlib: body = base64(zlibCompress(body)); break;
        case Form::Zlib: body = zlibCompress(body); break;
    }
    Reply r{200, body, f == Form::Zlib ? "application/octet-stream" : "text/plain"};
    if (faulty) {
        switch (fault.kind) {
            case Fault::Kind::Delay: r.delayMs = fault.delayMs; break;
            case Fault::Kind::Fail:
                r.status = fault.status;
                // Replaces the body after encoding, so this text is sent plain whatever the form.
                r.body = "server error";
                break;
            case Fault::Kind::Drop: r.drop = true; break;
            case Fault::Kind::Garble: r.garble = true; break;
        }
    }
    return r;
}

}  // namespace testserver
