/*
 * One list of FriendSpec feeds two sources: friendsAre() hands it to the scripted network and
 * turns it into the game server's "getFriendsInfo" answer, and loadFriends() then pumps the clock
 * until Friends has finished loading. So a test calls friendsAre() first, loads the friends next
 * or lets the popup do it, and opens the dialog after that. Taps, drags and typing go through the
 * engine's input and the display list, while built(), placed() and tickedRows() read the outcome
 * from the grid. SetUp() replaces global links with lambdas that capture the fixture, and
 * TearDown() resets the static state before the server stops.
 */
#pragma once
// The friends dialogs against the test server on the virtual clock: the
// system dialogs' scene with the demo content's "FriendsPopup" library, the
// game API with the mail box, a Facebook player whose scripted network lists
// the friends a test gives (loaded, failing or silent), grants "user_friends"
// and keeps each invitation until the test answers it; app requests answered
// at once; a photo queue that draws a square into each row it is asked for.

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>
#include <vector>

#include "GameApi.h"
#include "ProductVariants.h"
#include "SocialNetwork.h"
#include "controller/messages/MessageCenter.h"
#include "controller/messages/MessageSender.h"
#include "controller/social/PermissionsManager.h"
#include "controller/viral/ViralManager.h"
#include "engine/display/DialogArt.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/social/Friends.h"
#include "engine/social/SNProcessor.h"
#include "engine/social/SocialLinks.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/transport/TransportLinks.h"
#include "engine/user/User.h"
#include "model/common/CommonVariables.h"
#include "model/generated/BuiltinGameData.h"
#include "rt/core/Json.h"
#include "rt/vector/Shape.h"
#include "support/NetWait.h"
#include "support/SystemDialogFixture.h"
#include "support/TempDir.h"
#include "testserver/ServerSet.h"
#include "view/popups/common/FriendsPopup.h"
#include "view/popups/common/FriendsPopupLinks.h"
#include "view/popups/common/InformationPopup.h"
#include "view/popups/common/InviteFriends.h"
#include "view/popups/common/UserInfoPopup.h"
#include "view/popups/system/Message.h"
#include "wiring/CoreWiring.h"
#include "wiring/SocialWiring.h"
#include "wiring/SystemDialogsWiring.h"

// Field order matters, as tests fill this by position: {"n1|fb", "Out", "Side", false} is a friend
// without the app, with the defaults for the rest.
struct FriendSpec {
    std::string id, first, last;
    bool inApp = true;
    int level = 1;
    // Sent as both "gift" and "helpRequest" of the server record. 1 leaves the friend able to
    // receive either, 0 means both have already gone out.
    int gift = 1;
    int online = 0;
    bool photo = true;
};

// The network: friends by script, permissions granted, invitations noted.
class FriendsNetwork : public SNProcessor {
public:
    enum class Load { Loaded, Failing, Silent };
    FriendsNetwork() { setReady(true); }
    // Answers within the call itself. The users and their ids are all registered before the loaded
    // event goes out, so a listener can look up any friend at once. Silent counts the load and
    // dispatches neither event, which leaves the caller to its own timeout.
    void loadFriendsList(bool) override {
        ++loads;
        if (load == Load::Silent) return;
        if (load == Load::Failing)
            return EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOAD_FAILED);
        for (const auto& f : friends) {
            auto u = std::make_shared<User>();
            u->setExternalID(f.id);
            u->setFirstName(f.first);
            u->setLastName(f.last);
            u->setIsApp(f.inApp);
            u->setLevel(f.level);
            if (f.photo) u->set("photoSocial", "http://photos.test/" + f.id);
            SocialNetworkBase::registerUser(f.id, u);
            SocialNetworkBase::FriendsIDs().push_back(f.id);
        }
        EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOADED);
    }
    // Only noted: the caller hears nothing until answerInvite() is called with the index of this
    // entry, 0 for the first invitation.
    void invite(const rt::Value& to, const rt::Value&, const rt::Value&, unsigned id) override {
        invites.push_back({to, id});
    }
    // The one flag answers for whatever permission is asked about; the name plays no part.
    bool hasPermission(const std::string& p) const override { return granted; }
    void requestPermission(const rt::Value&) override {}
    // Reports the invitation back under the id it came with, so that the answer finds its request.
    // An index without an invitation throws from at(). The entry stays in the list, so later
    // indexes do not shift.
    void answerInvite(size_t i, bool ok) {
        const auto& c = invites.at(i);
        onInvite(
            rt::Value::object({{"status", ok ? "success" : "failed"}, {"receivers", c.to}, {"requestId", "inv-1"}}),
            c.id);
    }
    struct Invite {
        rt::Value to;
        unsigned id;
    };
    std::vector<FriendSpec> friends;
    Load load = Load::Loaded;
    bool granted = true;
    int loads = 0;
    std::vector<Invite> invites;
};

class FriendsFixture : public SystemDialogFixture {
protected:
    static constexpr const char* KEY = "ak-friends";

    // The order counts: the server starts before its address goes into the settings, the player
    // has an id before being registered under it, and the engine starts last, when the links and
    // dialogs are in place.
    void SetUp() override {
        SystemDialogFixture::SetUp();
        dir.useAsStorageRoot();
        auto lib = rt::library::ArtworkLibrary::loadFile(testsupport::contentDir() + "/artwork/FriendsPopup.art",
                                                         "FriendsPopup");
        ASSERT_TRUE(lib->ok()) << lib->error();
        for (const auto& symbol : lib->symbolNames()) {
            // Each symbol is entered twice, in the class registry and as a factory among the
            // framework's library classes. The factory captures the definition by value and so
            // holds its own reference to it.
            auto cls = lib->getDefinition(symbol);
            rt::library::ClassRegistry::add(symbol, cls);
            Framework::libraryClasses().push(
                LibraryClass::define(symbol, [cls]() -> std::shared_ptr<void> { return cls->create().object; }));
        }
        libraries.push_back(lib);
        CoreWiring::gameApi();
        CoreWiring::social();
        // Reads the key at the time of each call, so the key given to the player further down is
        // the one used.
        TransportLinks::authKey = [] { return Framework::user().authKey(); };
        ASSERT_TRUE(set.start());
        // The address is asked for after the start above has succeeded, and the game API is
        // pointed at the test server with it.
        Settings::setSetting("SERVER_FOR_INITIAL_DATA", set.api.baseUrl());
        Settings::setSetting("UDID", "device-1");
        Settings::setSetting("NETWORK", "fb");
        Settings::setSetting("LANGUAGE", "en");
        Settings::MOBILE = false;
        User& own = Framework::user();
        own.set("authKey", KEY);
        own.setNetwork("fb");
        own.setExternalID("42|fb");
        own.setFirstName("Robin");
        own.set("level", 10);
        SocialNetwork::registerUser("42|fb", Framework::sharedUser());
        network = std::make_shared<FriendsNetwork>();
        // The same object is both the network already initialised and the one the factory below
        // hands out, so a test's script holds whichever way the code gets its network.
        SocialNetwork::initializedNetworks()["fb"] = network;
        SocialLinks::get().makeFacebookProcessor = [this](bool) -> std::shared_ptr<SNProcessor> { return network; };
        SocialWiring::virality();
        ViralManager::init(BuiltinGameData::viralTexts());
        // The two message kinds the tests send. They are in place before MessageCenter::init()
        // runs.
        CommonVariables::Messages = rt::Value::array({
            rt::Value::object({{"code", "gift"}, {"type", "gift"}}),
            rt::Value::object({{"code", "help_request"}, {"type", "help_request"}}),
        });
        MessageCenter::init();
        // The network reaches every receiver of an app request at once.
        MessageSender::appRequest = [this](const MessageSender::AppRequest& r, MessageSender::AppAnswer answer) {
            // Counts requests, not receivers: one request to twelve friends adds 1. The receivers
            // come back with the network's suffix, "f1" as "f1|fb". The answer is given before
            // this call returns, and is "success" with nobody reached when the receivers are no
            // array.
            ++appRequests;
            rt::Value reached = rt::Value::array();
            if (const auto* items = r.receivers.items())
                for (const auto& id : *items) reached.push(id.toString() + "|fb");
            answer("success", reached);
        };
        // Agrees on the player's behalf at once; the second callback, for a refusal, is never
        // called.
        PermissionsManager::showExplainer = [](PermissionsManager::Explainer, std::function<void()> ok,
                                               std::function<void()>) { ok(); };
        FriendsPopupLinks& links = FriendsPopupLinks::get();
        // Kept weakly, so the fixture does not hold a list's content alive after the popup has
        // dropped it.
        links.setPhotoContainer = [this](const std::shared_ptr<rt::vector::Container>& c) { photoContainer = c; };
        links.loadPhoto = [this](const std::string& photo, const std::string& uid) {
            // Noted before the row is looked up, so the count covers requests for rows that are
            // gone or not yet there.
            photos.push_back(uid);
            auto c = photoContainer.lock();
            auto row = c ? c->getChildByName(uid) : nullptr;
            auto* holder =
                row ? dynamic_cast<rt::vector::Container*>(
                          static_cast<rt::vector::Container*>(row.get())->getChildByName("photoHolder").get())
                    : nullptr;
            if (!holder) return;
            auto body = std::make_shared<rt::vector::Shape>();
            body->setName("photoBody");
            // The colour follows the number of requests so far, this one included: the first takes
            // index 1, the third index 3, the fourth index 0. Reference images therefore depend on
            // the order in which photos are asked for.
            const uint32_t faces[] = {0xff8a1f, 0x2fbf71, 0x8a5cc7, 0xe0414f};
            body->graphics().beginFill(faces[photos.size() % 4]);
            body->graphics().drawRoundRect(0, 0, 54, 54, 10, 10);
            body->graphics().endFill();
            holder->addChild(body);
        };
        SystemDialogsWiring::message();
        ProductVariants::install(InformationPopup::QUALIFIED_NAME);
        SystemDialogsWiring::informationPopup();
        ProductVariants::install(Message::QUALIFIED_NAME);
        Message::getInstance();
        engine->start();
    }
    // The eachmode test also calls this by hand between its cases, so it has to leave things ready
    // for another SetUp().
    void TearDown() override {
        rt::StaticState::resetAll();  // requests go while this runtime lives
        set.stop();
        SystemDialogFixture::TearDown();
    }

    // The friends and their server records (gift flags, levels, online state).
    void friendsAre(std::vector<FriendSpec> list) {
        network->friends = list;
        // Friends without the app get no record: the server side knows nothing of them, and they
        // reach the dialogs through the network alone.
        rt::Value records = rt::Value::object();
        for (const auto& f : list)
            if (f.inApp)
                records.set(f.id,
                            rt::Value::object(
                                {{"gift", f.gift}, {"helpRequest", f.gift}, {"level", f.level}, {"online", f.online}}));
        set.api.answer("game", "getFriendsInfo", rt::json::stringify(rt::Value::object({{"friends", records}})));
    }
    // False when the friends have not arrived within the pump's limit, so callers wrap it in
    // ASSERT_TRUE.
    bool loadFriends() {
        Friends::loadFriendsInfo();
        return pumpUntil(run, [] { return Friends::friendsLoaded; });
    }
    // n friends "f<i>|fb" named "Name<i> Family<i>", in the app.
    static std::vector<FriendSpec> many(int n, bool inApp = true) {
        std::vector<FriendSpec> out;
        // The level falls with the number, f1 at 99 and f2 at 98, so no two friends tie. The
        // fields left out keep their defaults: giftable, offline, with a photo.
        for (int i = 1; i <= n; ++i)
            out.push_back({"f" + std::to_string(i) + "|fb", "Name" + std::to_string(i), "Family" + std::to_string(i),
                           inApp, 100 - i});
        return out;
    }
    // A timeout ends this helper only; the test goes on after a fatal failure here unless it
    // checks for one.
    void wait(const std::function<bool()>& done) { ASSERT_TRUE(pumpUntil(run, done)); }
    // The condition is never met, so the clock runs for the whole of `ms`. Used to give something
    // unwanted the time to happen before a test says it did not.
    void quiet(int ms = 50) {
        pumpUntil(
            run, [] { return false; }, ms);
        settle();
    }

    // A frame passes between press and release, so that the press is handled on its own before the
    // release arrives.
    void tapAt(double x, double y) {
        engine->input().mouseMove(x, y);
        engine->input().mouseDown(x, y);
        frames(1);
        engine->input().mouseUp(x, y);
        settle();
    }
    // The middle of what is on screen, through the input router.
    void tap(const rt::vector::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        ASSERT_TRUE(seen(o));
        // Bounds are taken in the display list's coordinates, which are those of the input: a
        // button at 100, 40 of 60 x 20 is tapped at 130, 50.
        const rt::Rect b = o->getBounds(list.get());
        tapAt(b.x + b.width / 2, b.y + b.height / 2);
    }
    // A point of a list's content on the stage.
    rt::Point onStage(const rt::vector::DisplayObjectPtr& content, double x, double y) {
        return content->localToGlobal(rt::Point(x, y));
    }
    // Unlike tap(), this asks for no object at the point, so a test can also hit a place where no
    // row is. The conversion takes in how far the list has been scrolled.
    void tapContent(const rt::vector::DisplayObjectPtr& content, double x, double y) {
        const rt::Point p = onStage(content, x, y);
        tapAt(p.x, p.y);
    }
    // A drag of a list upwards by `dy` stage pixels from near its bottom, in steps, then rest.
    // Held still before the release, the list does not fling on.
    void dragUp(const FriendGrid& grid, double dy, bool hold = false) {
        const rt::Point p = grid.list->localToGlobal(rt::Point(200, grid.geometry().height - 20));
        engine->input().mouseMove(p.x, p.y);
        engine->input().mouseDown(p.x, p.y);
        frames(1);
        // Ten equal moves with a frame after each: a `dy` of 100 goes up 10 pixels a frame and
        // ends exactly at the point of the release.
        for (int i = 1; i <= 10; ++i) {
            engine->input().mouseMove(p.x, p.y - dy * i / 10);
            frames(1);
        }
        if (hold) frames(30);
        engine->input().mouseUp(p.x, p.y - dy);
        frames(120);
    }
    // A missing object or one that is no container gives null, so calls can be nested without a
    // check at every level.
    static rt::vector::DisplayObjectPtr child(const rt::vector::DisplayObjectPtr& o, const std::string& name) {
        auto* c = dynamic_cast<rt::vector::Container*>(o.get());
        return c ? c->getChildByName(name) : nullptr;
    }
    // The names of the rows built in a content, in order of the places.
    static std::vector<std::string> built(const FriendGrid& grid) {
        // Walks the entries and not the content's children, whose order may differ; an entry whose
        // row is not built is left out. No content gives an empty list.
        std::vector<std::string> out;
        if (!grid.content) return out;
        for (const auto& p : grid.usersArray)
            if (grid.content->getChildByName(p.uid)) out.push_back(p.uid);
        return out;
    }
    // Every entry of the list, whether its row has been built or not.
    static std::vector<std::string> placed(const FriendGrid& grid) {
        std::vector<std::string> out;
        for (const auto& p : grid.usersArray) out.push_back(p.uid);
        return out;
    }
    // The rows showing a tick.
    static std::vector<std::string> tickedRows(const FriendGrid& grid) {
        // Speaks of built rows only: with 13 friends picked and 8 rows built it returns 8 names.
        // The picks themselves are in the popup's receivers.
        std::vector<std::string> out;
        if (!grid.content) return out;
        for (const auto& p : grid.usersArray)
            if (auto row = grid.content->getChildByName(p.uid))
                if (child(row, "checkBoxChecked")->visible()) out.push_back(p.uid);
        return out;
    }
    std::string messageText() {
        auto m = Message::getInstance();
        // A hidden message reads as empty, so comparing with "" checks that no message is up.
        if (!m->isVisible()) return "";
        return textOf(DialogArt::find(m->MC.list, "txtBasic"));
    }
    size_t sent() const { return set.mail.sent().size(); }
    // One entry per receiver in the order of the server's mail box, so a friend written to twice
    // appears twice.
    std::vector<std::string> sentTo() const {
        std::vector<std::string> out;
        for (const auto& s : set.mail.sent())
            for (const auto& to : s.to) out.push_back(to);
        return out;
    }
    void typeInto(const rt::vector::DisplayObjectPtr& field, const std::string& text) {
        auto f = std::dynamic_pointer_cast<rt::vector::TextField>(field);
        ASSERT_TRUE(f);
        // The tap gives the field the focus, as text input goes to the display list and not to a
        // field.
        tap(f);
        list->textInput(text);
        settle();
    }

    TempDir dir;
    testserver::ServerSet set;
    std::shared_ptr<FriendsNetwork> network;
    std::weak_ptr<rt::vector::Container> photoContainer;
    std::vector<std::string> photos;
    int appRequests = 0;
};
