#pragma once
// The game's long-lived services, created once by `initialize` in a fixed
// order and handed out by static getters for the rest of the run: the game
// model, the game-server client, the scene manager, the levels, VIP statuses,
// machine registry, hourly bonus, tournaments and outcome scenarios, the
// broker answers' resolver and the achievements.
// The machine registry and the scenarios read the game data tables and the
// player's active scenarios as they are built, so initialize runs after those
// are in place. Nothing here catches: an error while a member is built ends
// initialize there, with the facade marked initialised.

#include <string>

class AchievementsManagerSlots;
class DataResolver;
class GameModel;
class HallManager;
class HourlyBonus;
class IHttpServer;
class IRequestProvider;
class IServerEmulator;
class LevelsModel;
class ScenarioManager;
class SceneManager;
class ServerProxy;
class TournamentManager;
class VipsModel;
class WheelDailyBonus;

class GameFacade {
public:
    // Null before initialize.
    static GameModel* model();
    static IRequestProvider* request();
    // The broker answers' resolver (nothing in this product calls it).
    static DataResolver* parser();
    static AchievementsManagerSlots* achievementsManager();
    // Read from the request provider at each call.
    static IServerEmulator* emulator();
    static IHttpServer* httpServer();
    static LevelsModel* levels();
    static VipsModel* vips();
    static HallManager* halls();
    static TournamentManager* tournament();
    static HourlyBonus* hourlyBonus();
    // The daily wheel's model, null before initialize.
    static WheelDailyBonus* wheelDailyBonus();
    static ScenarioManager* scenarioManager();
    // The scene table (SceneManagerSlots).
    static SceneManager* sceneManager();

    static bool initialized();
    // Creates the members once; a later call only logs a warning.
    static void initialize();
    // Closes the request provider, cleans the game model and drops the members
    // (the daily wheel, hourly bonus and tournaments stay).
    static void finalize();

    static void reset();
    // The current machine's code ("" outside a machine), for the scenes.
    static std::string currentHallCode();
};
