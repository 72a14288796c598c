#pragma once
// The ask-for and invitation promotions: the friends dialogs' fixture (test
// server, scripted network, mail box) with the demo content's "Promos"
// library, the scheduler installed and the promotions joined, the
// invite-friends dialog and the confirmation in the popup queue, and a
// network that notes the stories it is asked to publish.

#include <string>
#include <vector>

#include "engine/managers/PopupManager.h"
#include "engine/promo/PromoManager.h"
#include "engine/user/FwUser.h"
#include "engine/user/FwUserItems.h"
#include "model/promos/PromoData.h"
#include "rt/core/StaticState.h"
#include "support/DemoLibrary.h"
#include "view/popups/common/ExcellentDialog.h"
#include "view/popups/friends/FriendsFixture.h"
#include "view/popups/promos/AskForPromos.h"
#include "view/popups/promos/GiftRequestInviteDialog.h"
#include "view/popups/promos/InviteChooseFriendsPromo.h"
#include "view/popups/promos/InvitePromos.h"
#include "view/popups/promos/PromoClasses.h"
#include "wiring/PromotionsWiring.h"

class StoryNetwork : public FriendsNetwork {
public:
    void publishStory(const rt::Value& action, const rt::Value& type, const rt::Value&, const rt::Value&,
                      unsigned) override {
        stories.push_back(action.toString() + " " + type.toString());
    }
    std::vector<std::string> stories;
};

class AskForFixture : public FriendsFixture {
protected:
    void SetUp() override {
        FriendsFixture::SetUp();
        auto stories = std::make_shared<StoryNetwork>();
        network = stories;
        storyNetwork = stories.get();
        SocialNetwork::initializedNetworks()["fb"] = network;
        auto lib = testsupport::registerDemoLibrary("Promos");
        ASSERT_TRUE(lib->ok()) << lib->error();
        libraries.push_back(lib);
        Framework::user().set("promosHistory", rt::Value::object());
        PromotionsWiring::promoManager();
        PopupManager::addPopup<InviteFriends>();
        PopupManager::addPopup<ExcellentDialog>();
    }

    std::shared_ptr<GiftRequestInviteDialog> picker() { return GiftRequestInviteDialog::getInstance(); }
    rt::vector::DisplayObjectPtr pickerPart(const std::string& name) { return picker()->part(name); }
    // The promotion's record from the scheduler's list.
    void listed(std::initializer_list<rt::Value> records) {
        rt::Value list = rt::Value::object();
        for (const auto& r : records) list.set(r["code"].toString(), r);
        set.promos.setPromos(list);
        CommonVariables::Promo = list;
        PromoManager::initPromos();
    }
    static rt::Value record(const std::string& code, std::initializer_list<rt::Member> extra = {}) {
        rt::Value r =
            rt::Value::object({{"id", 700}, {"code", code}, {"priority", 1}, {"place_to_show", "login,lobby,"}});
        for (const auto& m : extra) r.set(m.first, m.second);
        return r;
    }
    std::vector<std::string> completed() const {
        std::vector<std::string> out;
        for (const auto& c : set.api.calls("game", "promoForUserCompleted")) out.push_back(c.param("promoCode"));
        return out;
    }
    std::vector<std::string> toastTexts() {
        std::vector<std::string> out;
        for (const auto& t : InformationPopup::getInstance()->toasts())
            out.push_back(textOf(t->getChildByName("txtInformationPopup")));
        return out;
    }
    // The cells of the picker's grid showing a tick.
    std::vector<std::string> tickedCells() {
        std::vector<std::string> out;
        auto& g = picker()->grid;
        if (!g.content) return out;
        for (const auto& p : g.usersArray)
            if (auto cell = g.content->getChildByName(p.uid))
                if (child(cell, "checkbox")->visible()) out.push_back(p.uid);
        return out;
    }
    // A tap on the middle of the cell of that friend.
    void tapCell(const std::string& uid) {
        auto& g = picker()->grid;
        ASSERT_TRUE(g.content);
        auto cell = g.content->getChildByName(uid);
        ASSERT_TRUE(cell) << uid;
        tapContent(g.content, cell->x() + cell->width() / 2, cell->y() + cell->height() / 2);
    }
    // After the window's fade.
    void afterShow() { quiet(400); }

    StoryNetwork* storyNetwork = nullptr;
};
