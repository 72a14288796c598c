#pragma once
// Server and content addresses built from the configuration. The API
// addresses follow every change of SERVER_FOR_INITIAL_DATA; the others are
// composed once by init.

#include <string>

class Urls {
public:
    static std::string API_SETUP();
    static std::string API_GAME();
    static std::string API_GENERAL();
    static std::string API_BILLING();
    static std::string API_FB();
    static std::string API_STATISTIC();

    static inline std::string HTTP_SERVER;
    static inline std::string STATIC_SERVER_APP;
    static inline std::string STATIC_SERVER_ETC;
    static inline std::string STATIC_SERVER_SRC;
    static inline std::string STATIC_SERVER_SRC_ALT;
    static inline std::string CHAT_URL;
    static inline std::string BROKER_LEADERBOARD_URL;

    // Composes the fields once; later calls do nothing.
    static void init();
    static void reset();

private:
    static inline bool initialized_ = false;
};
