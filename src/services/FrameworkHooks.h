#pragma once
// What the framework answers to the layers below it: the transport's auth
// key, the device data's stage size and announcements, the scenes' stage, the
// error reports' additional data, the sources' classes, fonts and forced
// clean, the font movies, and the time bonuses' player, game API and
// statistics. The wiring points their seams here.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "rt/core/Value.h"
#include "rt/library/ArtworkLibrary.h"

namespace rt {
class RuntimeStage;
}

class FrameworkHooks {
public:
    using Answer = std::function<void(const rt::Value&)>;

    static std::string authKey();
    static std::optional<std::pair<double, double>> stageSize();
    static void deviceInfoLoaded();
    static void deviceKnown();
    static rt::RuntimeStage* applicationStage();
    static std::optional<rt::Value> errorAdditionalData();
    static void forcedClean();
    static void registerLibraryClass(const std::string& name, const rt::library::ClassRef& cls);
    // The face a library carries joins the font manager under the font's name.
    static void registerApplicationFont(const rt::library::ArtworkLibraryPtr& library, const std::string& name);
    // The language switch asks for the movies of the fonts its language needs.
    static void requestFontMovie(const std::string& name, std::function<void(bool)> done);

    static rt::Value playerField(std::string_view field);
    static void setPlayerField(std::string_view field, const rt::Value& value);
    static void updatePlayer(const rt::Value& record);
    static void updateUserData();
    static void callGame(const std::string& action, const rt::Value& params, Answer done, Answer failed);
    static void addEventToQueue(const rt::Value& param, std::string_view type, std::string_view method);
};
