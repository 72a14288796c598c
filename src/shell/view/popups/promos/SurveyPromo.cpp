/*
 * Runs the purchase survey window: presses tick one of six reasons, and Send turns the tick, the
 * typed text and the remembered product into one report. The tick has no field of its own; choose
 * shows one item's "check" part and chosen reads that visibility back. The product and price sit
 * in one static that all instances share, written by the event listener the constructor adds and
 * cleared by reset. send tests the answer first, then the online gate, and only then calls the
 * server, marks the promotion completed and hides.
 */
#include "view/popups/promos/SurveyPromo.h"

#include "Framework.h"
#include "GameApi.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/promo/PromoManager.h"
#include "engine/user/User.h"
#include "engine/utils/CapabilitiesFW.h"
#include "engine/utils/ExternalInterfaceManager.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/StringUtils.h"
#include "model/common/Settings.h"
#include "model/common/Versions.h"
#include "rt/core/StaticState.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/TextField.h"
#include "view/popups/common/InformationPopup.h"
#include "view/popups/promos/PromoClasses.h"
#include "view/popups/system/Message.h"

// Each promotion class of this file joins the scheduler's classes (PromoClasses).
namespace {
const PromoClasses::Join joinSurveyPromo{"SurveyPromo", &promoInstanceOf<SurveyPromo>};
}  // namespace

namespace {
struct Remembered {
    std::string product, price;
};
// A function-local static is built on first use, so it does not depend on the order in which the
// files' static objects are initialised.
Remembered& remembered() {
    static Remembered r;
    return r;
}
const rt::StaticState::Join joinReset{"SurveyPromo", &SurveyPromo::reset};

// Each byte goes through unsigned char because std::toupper is undefined for negative char values.
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

void SurveyPromo::reset() { remembered() = {}; }
const std::string& SurveyPromo::product() { return remembered().product; }
const std::string& SurveyPromo::price() { return remembered().price; }

// The listener captures nothing of the window, so it stays valid after the window is gone. Each
// event overwrites the pair, which leaves only the latest product and price.
SurveyPromo::SurveyPromo(bool flag) : OfferPromo(flag, QUALIFIED_NAME, {"Promos_dialog_SurveyPromo"}) {
    // From the first time the survey is listed: the product of each later failed purchase.
    EventDispatcherFW::addEventListener(PromoManager::EVENT_INFO_OF_PRODUCT, [](const FwEvent& e) {
        remembered().product = e.data["product"].toString();
        remembered().price = e.data["price"].toString();
    });
}

bool SurveyPromo::isConditionsFulfilled(const std::string&) { return online(); }

void SurveyPromo::setUp() {
    // The handlers hold a weak pointer, so a part of the window does not keep the window itself
    // alive; a press after its end does nothing.
    std::weak_ptr<UIContainer> weak = weak_from_this();
    for (const char* item : ITEMS) {
        // The sixth item is left to the loop below, which gives it and the text field the same
        // click listener.
        if (std::string(item) == OTHER) continue;
        onPress(
            item,
            [weak, item] {
                if (auto self = std::static_pointer_cast<SurveyPromo>(weak.lock())) self->choose(item);
            },
            false);
    }
    // The own words: a tap on the field or its box picks the sixth reason.
    for (const char* name : {OTHER, "message"})
        if (auto target = part(name))
            target->addEventListener(rt::vector::MouseEvent::CLICK, [weak](rt::Event&) {
                if (auto self = std::static_pointer_cast<SurveyPromo>(weak.lock())) self->choose(OTHER);
            });
    if (auto field = std::dynamic_pointer_cast<rt::vector::TextField>(part("message"))) field->setText("");
    passPresses({"txtLocaleSend"});
    onPress("btnSend", [weak] {
        if (auto self = std::static_pointer_cast<SurveyPromo>(weak.lock())) self->send();
    });
    // The sixth reason starts ticked, so Send pressed at once finds an empty message and shows the
    // notice instead of filing a report.
    choose(OTHER);
}

// One pass shows the match and hides the others, so at most one item is ticked. A name outside
// ITEMS clears every tick, and chosen then returns "".
void SurveyPromo::choose(const std::string& item) {
    for (const char* name : ITEMS)
        if (auto check = find(part(name), "check")) check->setVisible(name == item);
}

std::string SurveyPromo::chosen() const {
    for (const char* name : ITEMS)
        if (auto check = find(part(name), "check"); check && check->visible()) return name;
    return "";
}

std::string SurveyPromo::messageText() const {
    auto field = std::dynamic_pointer_cast<rt::vector::TextField>(part("message"));
    return field ? field->text() : "";
}

// The platform parts are joined by underscores and upper-cased at the end: "a", "b", "c", "d" with
// payer status "e" give "A_B_C_D_E", and without a payer status "A_B_C_D".
rt::Value SurveyPromo::report() const {
    const std::string vendor = CapabilitiesFW::getVendor();
    User& user = Framework::user();
    std::string platform = Settings::PNAME() + "_" + Settings::MODE() + "_" + vendor + "_" + Settings::NETWORK();
    const std::string payer = user.get("payerStatus").isString() ? user.get("payerStatus").asString() : "";
    if (!payer.empty()) platform += "_" + payer;
    std::string answer;
    const std::string item = chosen();
    // ITEMS and LABELS are read by the same index, so their orders must match: a tick on
    // "checkPaymentError" (index 3) sends the text shown in "txtPaymentError". For the sixth item
    // the label is the message field, so answer and message carry the same text.
    for (size_t i = 0; i < std::size(ITEMS); ++i)
        if (item == ITEMS[i]) {
            auto label = std::dynamic_pointer_cast<rt::vector::TextField>(part(LABELS[i]));
            answer = label ? label->text() : "";
        }
    std::string info = "Version:" + Versions::getVersion() + " Vendor:" + vendor + " network:" + Settings::NETWORK() +
                       " EID:" + user.get("externalID").toString();
    if (Settings::MOBILE) info += " GID:" + Settings::GID();
    const std::string language = Settings::LANGUAGE();
    info += " language:" + (language.empty() ? std::string("en") : language);
    std::string device;
    if (CapabilitiesFW::isWEB()) {
        const rt::Value page = ExternalInterfaceManager::call("getDeviceInfoString");
        device = page.isString() ? page.asString() : "";
    } else {
        device = CapabilitiesFW::deviceInfoString();
    }
    return rt::Value::object({{"platform", upper(platform)},
                              {"timeUser", StringUtils::getDateTimeString(0, "yyyy.MM.dd HH:mm:ss")},
                              {"answer", answer},
                              {"message", messageText()},
                              {"playerInfo", info},
                              {"product", product()},
                              {"price", price()},
                              {"deviceInfo", device}});
}

// Only the sixth reason needs typed words; the other five can be sent with an empty message.
// Either refusal leaves the window open.
void SurveyPromo::send() {
    const std::string item = chosen();
    if (item.empty() || (item == OTHER && messageText().empty())) {
        InformationPopup::getInstance()->showInformationPopup(Locale::T("didAttachMessage"));
        return;
    }
    // Closed gate: the report would be lost, so the window stays with the player's answer.
    if (!Message::onlineOrSay()) return;
    const std::string p = StringUtils::B64Encode(JsonUtil::encode(report()), true);
    // The answer is ignored: completion and the hide follow at once without waiting for it.
    GameApi::callGame(ACTION, rt::Value::object({{"p", p}}), HttpCallback([](const rt::Value&) {}));
    PromoManager::setPromoAsCompleted(CODE);
    hide();
}
