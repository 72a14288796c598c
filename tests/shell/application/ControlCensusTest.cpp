// Every control a player meets in the lobby, the status bar's menu, the
// machine screen and the dialogs they open, tapped where it stands on the
// screen through the input router, on the program wired as it is at start
// and talking to the whole test server; each row names what the tap must do.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GameFacade.h"
#include "application/StartFixture.h"
#include "engine/classes/Locale.h"
#include "engine/display/PopupDisplayList.h"
#include "engine/display/UIContainer.h"
#include "engine/managers/PopupManager.h"
#include "engine/scene/SceneManager.h"
#include "engine/user/FwUser.h"
#include "rt/codec/Base64.h"
#include "rt/core/Json.h"
#include "rt/engine/Engine.h"
#include "rt/platform/DesktopStoreBilling.h"
#include "rt/platform/NativeServices.h"
#include "rt/platform/StoreSheet.h"
#include "rt/platform/UrlOpener.h"
#include "rt/scene/Sprite.h"
#include "rt/text/TextField.h"
#include "rt/vector/Container.h"
#include "rt/vector/Stage.h"
#include "rt/vector/TextField.h"
#include "support/Tap.h"
#include "testserver/ServerSet.h"
#include "view/popups/system/Message.h"
#include "view/popups/system/SupportDialog.h"

namespace {

// The `nth` (from 1) visible object named `name` in a tree, depth first; hidden branches are skipped.
template <class Object, class Container>
Object* findIn(Object* o, const std::string& name, int& nth) {
    if (!o || !o->visible()) return nullptr;
    if (o->name() == name && --nth == 0) return o;
    if (auto* c = dynamic_cast<Container*>(o))
        for (int i = 0; i < c->numChildren(); ++i)
            if (auto* f = findIn<Object, Container>(c->getChildAt(i).get(), name, nth)) return f;
    return nullptr;
}
// "a/b": b found under a; "b#3": the third b.
template <class Object, class Container>
Object* findPath(Object* root, const std::string& path) {
    Object* at = root;
    size_t from = 0;
    while (at) {
        size_t slash = path.find('/', from);
        std::string part = path.substr(from, slash == std::string::npos ? slash : slash - from);
        int nth = 1;
        if (size_t hash = part.find('#'); hash != std::string::npos) {
            nth = std::stoi(part.substr(hash + 1));
            part.resize(hash);
        }
        at = findIn<Object, Container>(at, part, nth);
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return at;
}

// The names of a tree's visible objects, indented, to say what a row could have tapped.
std::string outline(rt::vector::DisplayObject* o, int depth) {
    if (!o || !o->visible() || depth > 5) return "";
    std::string out = std::string(depth * 2, ' ') + o->name() + "\n";
    if (auto* c = dynamic_cast<rt::vector::Container*>(o))
        for (int i = 0; i < c->numChildren(); ++i) out += outline(c->getChildAt(i).get(), depth + 1);
    return out;
}

class ControlCensusTest : public StartFixture {
protected:
    void SetUp() override {
        StartFixture::SetUp();
        journal = false;
        ASSERT_TRUE(set.start());
        rt::UrlOpener::setOpener([this](const std::string& url) {
            urls.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        StartFixture::TearDown();
        set.stop();
    }
    std::string serverUrl() const override { return set.api.baseUrl(); }

    static std::set<std::string> visibleDialogs() {
        std::set<std::string> out;
        for (const auto& [name, dialog] : UIContainer::instances())
            if (dialog && dialog->isVisible()) out.insert(dialog->INSTANCE_NAME);
        return out;
    }
    static rt::Engine& engine() { return *FrameworkGpu::fGpu(); }

    // Taps the control at the middle of where it stands on the screen: in the
    // look of the dialog `in` (its short name), or anywhere on the screen.
    ::testing::AssertionResult tap(const std::string& in, const std::string& path) {
        rt::DisplayObject* gpuRoot = &engine().stage();
        rt::vector::DisplayObject* listRoot = dynamic_cast<rt::vector::Stage*>(engine().vectorLayer());
        if (!in.empty()) {
            gpuRoot = nullptr, listRoot = nullptr;
            for (const auto& [name, dialog] : UIContainer::instances())
                if (dialog && dialog->INSTANCE_NAME == in && dialog->isVisible()) {
                    gpuRoot = dialog->MC.gpu.get();
                    listRoot = dialog->MC.list.get();
                    break;
                }
            if (!gpuRoot && !listRoot) return ::testing::AssertionFailure() << in << " is not on screen";
        }
        if (auto* o = findPath<rt::DisplayObject, rt::Sprite>(gpuRoot, path)) {
            rt::Point at;
            if (!testsupport::placeOf(engine(), o->self(), at))
                return ::testing::AssertionFailure() << path << " is not on the stage";
            press(at);
            return ::testing::AssertionSuccess();
        }
        if (auto* o = findPath<rt::vector::DisplayObject, rt::vector::Container>(listRoot, path)) {
            if (!o->stage()) return ::testing::AssertionFailure() << path << " is not on the stage";
            const rt::Rect b = o->getBounds(o->stage());
            const rt::PointerMapping m = engine().pointerMapping();
            const double kx = m.outputWidth > 0 ? m.windowWidth / m.outputWidth : 1;
            const double ky = m.outputHeight > 0 ? m.windowHeight / m.outputHeight : 1;
            press({(b.x + b.width / 2) * kx, (b.y + b.height / 2) * ky});
            return ::testing::AssertionSuccess();
        }
        std::string names;
        names = outline(listRoot, 0);
        return ::testing::AssertionFailure() << path << " is not on screen" << (in.empty() ? "" : " in " + in) << "\n"
                                             << names;
    }
    // A finger's tap at a point of the window: the release a frame after the
    // press; with `quickTaps`, a touchpad's tap, released in the press's own frame.
    void press(const rt::Point& window) {
        rt::PointerMapping::Place at = engine().pointerMapping().fromWindow(window.x, window.y);
        rt::InputRouter& router = engine().input();
        router.pointer({rt::PointerEvent::Type::Move, at.native.x, at.native.y, 0}, at.stage);
        router.pointer({rt::PointerEvent::Type::Down, at.native.x, at.native.y, 0}, at.stage);
        if (!quickTaps) pass(2 * run->frameIntervalMs());
        router.pointer({rt::PointerEvent::Type::Up, at.native.x, at.native.y, 0}, at.stage);
    }
    // A tap on the store sheet's Buy or Cancel.
    ::testing::AssertionResult tapSheet(bool buy) {
        rt::DesktopStoreBilling* store = rt::NativeServices::desktopStoreBilling();
        auto sheet = store ? store->sheet() : nullptr;
        if (!sheet) return ::testing::AssertionFailure() << "no store sheet";
        const rt::Rect r = buy ? sheet->buyBounds() : sheet->cancelBounds();
        press({r.x + r.width / 2, r.y + r.height / 2});
        return ::testing::AssertionSuccess();
    }

    // What can be seen of the program at a moment.
    struct Look {
        std::set<std::string> dialogs;
        std::map<std::string, size_t> actions;  // requests to the game API by action
        int scene = -1;
        bool sheet = false;
        size_t opened = 0;
        double credits = 0;
        double bet = -1;    // the machine's bet shown; -1 without a machine
        double stake = -1;  // the stake of the last spin reported to the server
    };
    // The machine's bet as its panel shows it, digits grouped by the language.
    static double betShown() {
        auto* label =
            dynamic_cast<rt::TextField*>(findPath<rt::DisplayObject, rt::Sprite>(&engine().stage(), "betLbl"));
        if (!label) return -1;
        std::string digits;
        for (char c : label->text())
            if (c >= '0' && c <= '9') digits += c;
        return digits.empty() ? -1 : std::stod(digits);
    }
    double lastStake() const {
        const auto spins = set.api.calls("game", "processSpinResult");
        if (spins.empty()) return -1;
        auto bytes = rt::base64::decode(spins.back().param("data"));
        if (!bytes) return -1;
        auto report = rt::json::parse(std::string(bytes->begin(), bytes->end()));
        return report.ok ? report.value["bet"].toNumber() : -1;
    }
    Look look() const {
        Look l;
        l.dialogs = visibleDialogs();
        for (const char* family : {"game", "setup", "general"})
            for (const auto& call : set.api.calls(family)) ++l.actions[call.param("action")];
        l.scene = GameFacade::sceneManager()->currentSceneIndex();
        l.sheet = engine().systemLayer().active();
        l.opened = urls.size();
        l.credits = FwUser::own().credits();
        l.bet = betShown();
        l.stake = lastStake();
        return l;
    }
    // What changed since `before`: "shows X", "hides X", "sends A", "scene N",
    // "sheet", "sheet gone", "opens URL", "credits up", "bet up", "bet down",
    // "stake up", "stake down" (against the spin before).
    std::vector<std::string> changes(const Look& before) const {
        Look now = look();
        std::vector<std::string> out;
        for (const auto& d : now.dialogs)
            if (!before.dialogs.count(d)) out.push_back("shows " + d);
        for (const auto& d : before.dialogs)
            if (!now.dialogs.count(d)) out.push_back("hides " + d);
        for (const auto& [action, n] : now.actions) {
            auto was = before.actions.find(action);
            if (was == before.actions.end() || was->second < n) out.push_back("sends " + action);
        }
        if (now.scene != before.scene) out.push_back("scene " + std::to_string(now.scene));
        if (now.sheet && !before.sheet) out.push_back("sheet");
        if (!now.sheet && before.sheet) out.push_back("sheet gone");
        for (size_t i = before.opened; i < urls.size(); ++i) out.push_back("opens " + urls[i]);
        if (now.credits > before.credits) out.push_back("credits up");
        if (now.bet > before.bet && before.bet >= 0) out.push_back("bet up");
        if (now.bet < before.bet && now.bet >= 0) out.push_back("bet down");
        if (now.stake != before.stake && now.stake >= 0) {
            if (now.stake > lastSpinStake) out.push_back("stake up");
            if (now.stake < lastSpinStake) out.push_back("stake down");
        }
        return out;
    }
    static std::string joined(const std::vector<std::string>& words) {
        std::string out;
        for (const auto& w : words) out += (out.empty() ? "" : ", ") + w;
        return out.empty() ? "nothing" : out;
    }

    // One tap of the census and the effects it must have, each waited for
    // ("nothing": no dialog or screen comes).
    struct Row {
        const char* in;       // the dialog whose look holds the control; "" the whole screen
        const char* control;  // its name ("a/b": b inside a); "sheet buy", "sheet cancel": the store sheet
        std::vector<std::string> effects;
    };
    void census(const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.in) + " " + row.control);
            const Look before = look();
            const std::string control = row.control;
            if (control == "sheet buy" || control == "sheet cancel") {
                EXPECT_TRUE(tapSheet(control == "sheet buy"));
            } else {
                EXPECT_TRUE(tap(row.in, control));
            }
            auto all = [&] {
                std::vector<std::string> seen = changes(before);
                for (const auto& e : row.effects) {
                    // "opens *": any address.
                    const bool prefix = !e.empty() && e.back() == '*';
                    const std::string stem = prefix ? e.substr(0, e.size() - 1) : e;
                    if (std::none_of(seen.begin(), seen.end(),
                                     [&](const std::string& w) { return prefix ? w.rfind(stem, 0) == 0 : w == e; }))
                        return false;
                }
                return true;
            };
            if (row.effects == std::vector<std::string>{"nothing"}) {
                // A control its design leaves without an action: no dialog and no screen follow.
                pass(2500);
                for (const auto& w : changes(before))
                    EXPECT_TRUE(w.rfind("shows ", 0) != 0 || w == "shows HintDialog") << w;
                continue;
            }
            const bool answered = runUntil(all, 20000);
            EXPECT_TRUE(answered) << "wanted: " << joined(row.effects) << "\nseen: " << joined(changes(before));
            // Let what the tap started settle (a dialog's show tween, a spin's reels) before the next tap.
            pass(2500);
            if (control == "spinBtn") {
                EXPECT_TRUE(runUntil(reelsAtRest, 20000)) << "the reels did not stop";
                lastSpinStake = lastStake();
            }
        }
    }

    static testserver::ServerSet::Options options() {
        testserver::ServerSet::Options o;
        o.contentDir = testsupport::contentDir();
        return o;
    }
    // The machine waits for the next spin: its spin button is back.
    static bool reelsAtRest() {
        auto* spin = findPath<rt::DisplayObject, rt::Sprite>(&engine().stage(), "spinBtn");
        return spin && !findPath<rt::DisplayObject, rt::Sprite>(&engine().stage(), "stopBtn");
    }

    testserver::ServerSet set{options()};
    std::vector<std::string> urls;
    bool quickTaps = false;
    double lastSpinStake = -1;
};

TEST_F(ControlCensusTest, EveryControlOfTheLobbyAndItsDialogsAnswersATapAtItsPlace) {
    startToReady(true);
    pass(3000);
    census({
        {"", "bestDealBtn", {"shows FirstTimeBuyerSpecialPromo"}},
        {"FirstTimeBuyerSpecialPromo", "btnClosed", {"hides FirstTimeBuyerSpecialPromo"}},
        {"", "creditsBtn", {"shows ShopDialog"}},
        {"ShopDialog", "closeBtn", {"hides ShopDialog"}},
        {"", "creditsBtn", {"shows ShopDialog"}},
        {"ShopDialog", "container/0/btn", {"sheet"}},
        {"", "sheet cancel", {"sheet gone"}},
        {"", "bestDealBtn", {"shows FirstTimeBuyerSpecialPromo"}},
        {"FirstTimeBuyerSpecialPromo", "btnClosed", {"hides FirstTimeBuyerSpecialPromo"}},
        {"", "soundBtn", {"sends changeSoundLevel"}},
        {"", "soundOffBtn", {"sends changeSoundLevel"}},
        {"", "menuBtn", {"shows MenuStatusBarDialogTouch169"}},
        {"MenuStatusBarDialogTouch169", "btnSound", {"sends changeSoundLevel"}},
        {"MenuStatusBarDialogTouch169", "btnMusic", {"sends changeSoundLevel"}},
        {"MenuStatusBarDialogTouch169", "btnResume", {"hides MenuStatusBarDialogTouch169"}},
        {"", "menuBtn", {"shows MenuStatusBarDialogTouch169"}},
        {"MenuStatusBarDialogTouch169", "btnSupport", {"shows SupportDialog", "hides MenuStatusBarDialogTouch169"}},
        {"SupportDialog", "btnClose", {"hides SupportDialog", "shows MenuStatusBarDialogTouch169"}},
        {"MenuStatusBarDialogTouch169", "btnFunPage", {"opens *"}},
        {"MenuStatusBarDialogTouch169", "btnProfile", {"shows Profile", "hides MenuStatusBarDialogTouch169"}},
        {"Profile", "btnClosed", {"hides Profile", "shows MenuStatusBarDialogTouch169"}},
        {"MenuStatusBarDialogTouch169", "btnLanguage", {"shows ChooseLanguageDialog"}},
        {"ChooseLanguageDialog", "btnDone", {"hides ChooseLanguageDialog"}},
        {"MenuStatusBarDialogTouch169", "btnResume", {"hides MenuStatusBarDialogTouch169"}},
        {"", "questBtn", {"shows HintDialog"}},
        {"", "giftBtn", {"shows BeSocial"}},
        {"BeSocial", "btnClose", {"hides BeSocial"}},
        {"", "collectionsBtn", {"shows HintDialog"}},
        {"", "hourlyBonusBtn", {"sends get_1hour_bonus", "credits up"}},
        {"", "timer", {"shows Message"}},
        {"Message", "buttonOk", {"hides Message"}},
        {"", "moneyboxBtn", {"shows MoneyBoxDialog"}},
        {"MoneyBoxDialog", "closeBtn", {"hides MoneyBoxDialog"}},
        {"", "vipBtn", {"shows VIPDialog"}},
        {"VIPDialog", "btnClose", {"hides VIPDialog"}},
        {"", "tournamentBtn", {"shows HintDialog"}},
        // A locked and a coming-soon machine: their marks say so, a tap opens nothing.
        {"", "LobbyChooseGameView/icon#2", {"nothing"}},
        {"", "LobbyChooseGameView/icon#3", {"nothing"}},
        {"", "LobbyChooseGameView/icon", {"shows GameContainer", "hides Lobby"}},
    });
}

}  // namespace

namespace {

// A dialog whose look cannot be made (its art missing from the content)
// leaves the lobby answering: the failed-load box shows, and after its button
// the lobby's controls answer again.
TEST_F(ControlCensusTest, ADialogThatCannotBeBuiltLeavesTheLobbyTappable) {
    startToReady(true);
    pass(3000);
    auto support = std::dynamic_pointer_cast<PopupDisplayList>(PopupManager::getPopup(SupportDialog::QUALIFIED_NAME));
    ASSERT_TRUE(support);
    support->movieName = "NoSuchDialog";
    census({
        {"", "menuBtn", {"shows MenuStatusBarDialogTouch169"}},
        {"MenuStatusBarDialogTouch169", "btnSupport", {"shows Message"}},
    });
    EXPECT_FALSE(support->isVisible());
    auto box = Message::getInstance();
    ASSERT_TRUE(box && box->MC.list);
    auto* said = dynamic_cast<rt::vector::TextField*>(
        findPath<rt::vector::DisplayObject, rt::vector::Container>(box->MC.list.get(), "txtBasic"));
    ASSERT_TRUE(said);
    EXPECT_EQ(said->text(), Locale::T("failedToLoadData"));
    // After the box's button the menu below it answers, and then the lobby.
    census({
        {"Message", "buttonOk", {"hides Message"}},
        {"MenuStatusBarDialogTouch169", "btnResume", {"hides MenuStatusBarDialogTouch169"}},
        {"", "creditsBtn", {"shows ShopDialog"}},
    });
}

// The machine screen's controls, after a tap on the first tile of the chooser.
TEST_F(ControlCensusTest, EveryControlOfTheMachineScreenAnswersATapAtItsPlace) {
    startToReady(true);
    pass(3000);
    census({
        {"", "LobbyChooseGameView/icon", {"shows GameContainer", "hides Lobby"}},
        {"", "buy", {"shows ShopDialog"}},
        {"ShopDialog", "closeBtn", {"hides ShopDialog"}},
        {"", "creditsBtnIdle", {"shows ShopDialog"}},
        {"ShopDialog", "closeBtn", {"hides ShopDialog"}},
        {"", "moneyBoxBtn", {"shows MoneyBoxDialog"}},
        {"MoneyBoxDialog", "closeBtn", {"hides MoneyBoxDialog"}},
        {"", "spinBtn", {"sends processSpinResult"}},
        // The bet buttons move the bet shown, and the next spin stakes it.
        {"", "incBetBtn", {"bet up"}},
        {"", "spinBtn", {"sends processSpinResult", "stake up"}},
        {"", "decBetBtn", {"bet down"}},
        {"", "spinBtn", {"sends processSpinResult", "stake down"}},
        {"", "maxbetBtnIdle", {"bet up"}},
    });
    // At the highest bet, bet + has no higher one to give; bet − steps down from it.
    const double highest = betShown();
    census({{"", "incBetBtn", {"nothing"}}});
    EXPECT_EQ(betShown(), highest);
    census({
        {"", "decBetBtn", {"bet down"}},
        {"", "lobbyBtn", {"shows MenuStatusBarDialogTouch169"}},
        {"MenuStatusBarDialogTouch169", "btnLobby", {"shows Lobby", "hides MenuStatusBarDialogTouch169"}},
    });
}

// A touchpad's tap, pressed and released within one frame, answers as a
// finger's does: the menu's rows and the dialogs they open.
TEST_F(ControlCensusTest, TapsReleasedInThePresssOwnFrameAnswerTheMenusRows) {
    startToReady(true);
    pass(3000);
    quickTaps = true;
    census({
        {"", "menuBtn", {"shows MenuStatusBarDialogTouch169"}},
        {"MenuStatusBarDialogTouch169", "btnSound", {"sends changeSoundLevel"}},
        {"MenuStatusBarDialogTouch169", "btnSupport", {"shows SupportDialog", "hides MenuStatusBarDialogTouch169"}},
        {"SupportDialog", "btnClose", {"hides SupportDialog", "shows MenuStatusBarDialogTouch169"}},
        {"MenuStatusBarDialogTouch169", "btnFunPage", {"opens *"}},
        {"MenuStatusBarDialogTouch169", "btnLanguage", {"shows ChooseLanguageDialog"}},
        {"ChooseLanguageDialog", "btnDone", {"hides ChooseLanguageDialog"}},
        {"MenuStatusBarDialogTouch169", "btnResume", {"hides MenuStatusBarDialogTouch169"}},
    });
}

}  // namespace
