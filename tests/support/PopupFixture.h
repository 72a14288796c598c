#pragma once
// Popups of the vector list on both scene roots (854 x 640, the design size):
// three popup classes named after rows of the placement table, their artwork
// registered as library classes (a 400 x 300 panel with a direct close child
// "btnClose"), the popup queue listening, and the sound manager on a recorder.

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "Framework.h"
#include "engine/display/PopupDisplayList.h"
#include "engine/display/scene/SceneFixture.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/PopupManager.h"
#include "framework/ApplicationDimensions.h"
#include "framework/LibraryClasses.h"
#include "rt/engine/RuntimeStage.h"
#include "rt/vector/Sprite.h"
#include "support/ServicesLinks.h"
#include "support/SoundRecorder.h"

// A popup whose short name is a row of the placement table; N picks the row.
template <int N>
class TestPopup : public PopupDisplayList {
public:
    static constexpr const char* QUALIFIED_NAME = N == 0   ? "view.popups.test::CreditsForYou"
                                                  : N == 1 ? "view.popups.test::DailyBonus"
                                                  : N == 2 ? "view.popups.test::BlackList"
                                                  : N == 3 ? "view.popups.test::ChooseAvatar"
                                                           : "view.popups.test::WelcomeDialog";
    explicit TestPopup(bool flag) : PopupDisplayList(flag, QUALIFIED_NAME) {}
    int defaults = 0;
};
using PopupA = TestPopup<0>;
using PopupB = TestPopup<1>;
using PopupC = TestPopup<2>;
using PopupD = TestPopup<3>;
using PopupE = TestPopup<4>;  // centred on its own size, scaled 0.7

class PopupFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Settings::LOBBY_WIDTH = 854;
        stageOf(854, 640);
        runtimeStage = std::make_shared<rt::RuntimeStage>(854, 640);
        testsupport::frameworkLinks();  // the framework's hooks, as the program wires them
        Framework::setStage(runtimeStage);
        Framework::dimensions().capture(runtimeStage.get()).rulesAny();
        for (const char* name : {"CreditsForYou", "DailyBonus", "BlackList"})
            artwork(std::string("Dialogs_dialog_") + name);
        sound = SoundRecorder::install({SoundManager::COLLECTION_SOUNDS});
        sound->loaded(SoundManager::COLLECTION_SOUNDS, {"usual_popup_open"});
        // Something to cast behind the popups.
        box("lobby", "PRIMARY", 0, 0x1f6f8b, 0, 0, 854, 640);
        for (auto type : {FwEventType::DIALOG_SHOW_EVENT, FwEventType::DIALOG_HIDE_EVENT,
                          FwEventType::POPUPS_LIST_IS_CLEAR, FwEventType::BACK_KEY_PRESSED})
            EventDispatcherFW::addEventListener(type, [this](const FwEvent& e) {
                std::string who = e.data.isString() ? e.data.toString() : "";
                auto at = who.rfind("::");
                events.push_back(std::string(e.type.substr(e.type.find("::") + 2)) +
                                 (at == std::string::npos ? "" : " " + who.substr(at + 2)));
            });
        // After the recorder, so that events are noted in the order they are announced.
        PopupManager::init();
    }
    int announced(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    // The events without the end-of-queue announcements (one per empty check of a frame).
    std::vector<std::string> dialogEvents() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e != "POPUPS_LIST_IS_CLEAR") out.push_back(e);
        return out;
    }

    // A panel of 400 x 300 with a close button as a direct child.
    static rt::vector::DisplayObjectPtr panel(uint32_t rgb = 0xf6f7eb) {
        auto look = std::make_shared<rt::vector::Sprite>();
        look->graphics().beginFill(rgb);
        look->graphics().drawRect(0, 0, 400, 300);
        auto close = std::make_shared<rt::vector::Sprite>();
        close->setName("btnClose");
        close->graphics().beginFill(0xe94f37);
        close->graphics().drawRect(0, 0, 40, 40);
        close->setX(350);
        look->addChild(close);
        return look;
    }
    // Registers an artwork class that makes the panel.
    static void artwork(const std::string& symbol) {
        Framework::libraryClasses().push(
            LibraryClass::define(symbol, [] { return std::static_pointer_cast<void>(panel()); }));
    }

    template <class T>
    std::shared_ptr<T> registered() {
        PopupManager::addPopup<T>();
        return UIContainer::getInstance<T>();
    }
    std::deque<std::string> queue() const { return PopupManager::queue(); }
    static std::string shortName(const std::string& q) { return q.substr(q.rfind("::") + 2); }
    std::vector<std::string> queueShort() const {
        std::vector<std::string> out;
        for (const auto& q : PopupManager::queue()) out.push_back(shortName(q));
        return out;
    }
    // The fade-in is 0.3 s: a second's frames end it.
    void settle() { frames(60); }

    std::shared_ptr<rt::RuntimeStage> runtimeStage;
    std::shared_ptr<SoundRecorder> sound;
    std::vector<std::string> events;
};
