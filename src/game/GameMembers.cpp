#include "GameMembers.h"

namespace {
// Kept across the one reset: the facade's getters read its own state, which
// that reset clears.
GameMembers::Source& source() {
    static GameMembers::Source s;
    return s;
}
}  // namespace

GameModel* GameMembers::model() { return source().model ? source().model() : nullptr; }
IRequestProvider* GameMembers::request() { return source().request ? source().request() : nullptr; }
IHttpServer* GameMembers::httpServer() { return source().httpServer ? source().httpServer() : nullptr; }
ScenarioManager* GameMembers::scenarioManager() {
    return source().scenarioManager ? source().scenarioManager() : nullptr;
}

void GameMembers::install(const Source& s) { source() = s; }
