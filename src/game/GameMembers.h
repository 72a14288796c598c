#pragma once
// The game facade's members as the classes it builds reach their siblings:
// the game model, the game-server client (and its watchdog control) and the
// outcome scenarios. Each getter asks the facade at the call; the facade hands
// over its getters when it first builds, so before that (and where it is never
// built) every getter answers null, as the facade's own would. The models and
// the client read these rather than the facade, which includes them all.

class GameModel;
class IHttpServer;
class IRequestProvider;
class ScenarioManager;

class GameMembers {
public:
    struct Source {
        GameModel* (*model)() = nullptr;
        IRequestProvider* (*request)() = nullptr;
        IHttpServer* (*httpServer)() = nullptr;
        ScenarioManager* (*scenarioManager)() = nullptr;
    };

    static GameModel* model();
    static IRequestProvider* request();
    static IHttpServer* httpServer();
    static ScenarioManager* scenarioManager();

    static void install(const Source& source);
};
