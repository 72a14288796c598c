/*
 * Shows the guest and social balances over a dark backdrop and passes the player's pick to the
 * social network. The offer travels through the static chooseBalance, which must be set before
 * show(), because the screen builds and fills itself on reaching the stage. A press leads to
 * confirm and its yes/no message, and a yes leads to choose, which sends the pick and hides the
 * screen. The shared instance outlives hide() and is built afresh at the next showing, until
 * reset() drops it.
 */
#include "view/gui/mobile/MobilePreConnectToFacebookChooseLogin.h"

#include <algorithm>

#include "Font_BigNoodleTitling.h"
#include "Framework.h"
#include "SocialNetwork.h"
#include "engine/classes/Locale.h"
#include "engine/display/scene/Scene.h"
#include "engine/mobile/Statistic.h"
#include "framework/ApplicationDimensions.h"
#include "rt/core/Numeric.h"
#include "rt/core/StaticState.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/TextField.h"
#include "view/gui/mobile/MobileArt.h"
#include "view/gui/mobile/MobileMessage.h"

namespace {
std::shared_ptr<MobilePreConnectToFacebookChooseLogin>& instance() {
    static std::shared_ptr<MobilePreConnectToFacebookChooseLogin> p;
    return p;
}
const rt::StaticState::Join joinReset{"MobilePreConnectToFacebookChooseLogin",
                                      &MobilePreConnectToFacebookChooseLogin::reset};

// Text is shown as it came and a number is printed as an integer; when integerOf yields nothing,
// the field reads "0" rather than staying blank.
std::string numberText(const rt::Value& v) {
    if (v.isString()) return v.asString();
    if (auto n = rt::integerOf<long long>(v.toNumber())) return std::to_string(*n);
    return "0";
}

void setField(const rt::vector::DisplayObjectPtr& panel, const char* name, const std::string& text) {
    auto field = std::dynamic_pointer_cast<rt::vector::TextField>(MobileArt::child(panel, name));
    // Art without this field, or with another kind of object under its name, is skipped, so one
    // missing label does not stop the rest of the panel from being filled.
    if (!field) return;
    Locale::applyFont(field, Font_BigNoodleTitling::ALIAS, &Font_BigNoodleTitling::font());
    field->setText(text);
}
}  // namespace

MobilePreConnectToFacebookChooseLogin::MobilePreConnectToFacebookChooseLogin(Key) {
    setName("MobilePreConnectToFacebookChooseLogin");
    addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event& e) {
        // Only the screen's own arrival counts. Reacting to an event aimed at a child would let
        // build(), which adds children itself, start over.
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) build();
    });
}

const std::shared_ptr<MobilePreConnectToFacebookChooseLogin>& MobilePreConnectToFacebookChooseLogin::getInstance() {
    auto& p = instance();
    if (!p) p = rt::vector::make<MobilePreConnectToFacebookChooseLogin>(Key{});
    return p;
}

std::string MobilePreConnectToFacebookChooseLogin::vipName(int status) {
    static const char* names[] = {"BRONZE", "SILVER", "GOLD", "SAPPHIRE", "EMERALD", "DIAMOND", "BLACK"};
    // Statuses count from 1 and the table from 0, so 3 reads names[2], "GOLD", while 0 and 8 give
    // an empty name.
    return status >= 1 && status <= 7 ? names[status - 1] : "";
}

void MobilePreConnectToFacebookChooseLogin::show(const std::shared_ptr<rt::vector::Container>& parent) {
    if (parent) parent->addChild(shared_from_this());
}

void MobilePreConnectToFacebookChooseLogin::hide() {
    // Dropping the offer means that a later show() without a new one fills neither panel with old
    // figures.
    chooseBalance = rt::Value();
    detach();
    if (auto* p = parent()) p->removeChild(this);
}

void MobilePreConnectToFacebookChooseLogin::build() {
    removeChildren();
    double w = Framework::dimensions().stageWidth(), h = Framework::dimensions().stageHeight();
    // Written as a negated comparison so that NaN, as well as zero or less, falls back to the
    // full-screen size.
    if (!(w > 0) || !(h > 0)) w = MobileArt::fullWidth(), h = MobileArt::fullHeight();
    auto backdrop = rt::vector::make<rt::vector::Sprite>();
    backdrop->graphics().beginFill(0x000000, 0.7);
    backdrop->graphics().drawRect(0, 0, w, h);
    backdrop->graphics().endFill();
    backdrop_ = backdrop;
    addChild(backdrop_);

    art_ = MobileArt::create(ART);
    double artHeight = art_->height();
    // The 0.35 comes off the scale factor, not off the size: art 640 high on a stage 640 high gets
    // 1 - 0.35 = 0.65, and on a stage 1280 high 2 - 0.35 = 1.65. The margin is therefore a smaller
    // share of a taller stage.
    double scale = artHeight > 0 ? h / artHeight - 0.35 : 1;
    art_->setScale(scale);
    // Width and height are read after setScale so that the centring uses the scaled size.
    art_->setPosition(w * 0.5 - art_->width() * 0.5, h * 0.5 - art_->height() * 0.5);
    addChild(art_);

    if (auto lang = MobileArt::clip(art_, "languagedObjects")) {
        lang->setMouseEnabled(false);
        lang->setMouseChildren(false);
        int frame = lang->frameOfLabel(MobileArt::language());
        // A language without a label of its own leaves the clip on the frame it already shows.
        if (frame > 0) lang->gotoAndPlay(frame);
    }
    attach();
    if (chooseBalance.isObject()) {
        fill("guest", chooseBalance["guest"]);
        fill("social", chooseBalance["social"]);
    }
}

void MobilePreConnectToFacebookChooseLogin::fill(const std::string& panelName, const rt::Value& record) {
    auto panel = MobileArt::child(art_, panelName);
    if (!panel || !record.isObject()) return;
    setField(panel, "creditsValue", numberText(record["credits"]));
    setField(panel, "progressLabel", "XP: " + numberText(record["rating"]));
    setField(panel, "levelTf", "LEVEL");
    setField(panel, "level", numberText(record["level"]));
    int vip = rt::integerOf<int>(record["vipStatus"].toNumber()).value_or(0);
    // A tier outside the table shows no name and the clip's first frame.
    setField(panel, "vipStatus", vipName(vip));
    if (auto tier = MobileArt::clip(panel, "vipTier")) tier->gotoAndStop(vip >= 1 && vip <= 7 ? vip : 1);

    auto bar = MobileArt::child(panel, "progressMC");
    auto container = std::dynamic_pointer_cast<rt::vector::Container>(panel);
    if (!bar || !container) return;
    double progress = std::clamp(record["progress"].toNumber(), 0.0, 100.0);
    // NaN passes through clamp because its comparisons are all false, and it is the one value
    // unequal to itself; here it becomes an empty bar.
    if (!(progress == progress)) progress = 0;
    auto mask = rt::vector::make<rt::vector::Sprite>();
    mask->setName("progressMask");
    mask->graphics().beginFill(0xffffff, 1);
    mask->graphics().drawRect(0, 0, 1, 1);
    mask->graphics().endFill();
    mask->setPosition(bar->x(), bar->y());
    // The mask is a 1 by 1 square, so its scale is its size: a bar 200 wide at progress 35 gets
    // 200 * 35 / 100 = 70 visible units.
    mask->setScaleX(bar->width() * progress / 100);
    mask->setScaleY(bar->height());
    // A mask from an earlier fill of the same panel goes first, so that masks do not pile up under
    // one name.
    if (auto old = container->getChildByName("progressMask")) container->removeChild(old.get());
    container->addChild(mask);
    bar->setMask(mask);
}

void MobilePreConnectToFacebookChooseLogin::attach() {
    // Clearing first keeps a repeated attach from doubling the listeners, which would open two
    // confirmations for one press.
    detach();
    if (auto b = MobileArt::child(art_, "btnGuest"))
        b->addEventListener(
            rt::vector::MouseEvent::CLICK, [this](rt::Event&) { pressGuest(); }, this);
    if (auto b = MobileArt::child(art_, "btnSocial"))
        b->addEventListener(
            rt::vector::MouseEvent::CLICK, [this](rt::Event&) { pressSocial(); }, this);
}

void MobilePreConnectToFacebookChooseLogin::detach() {
    for (const char* name : {"btnGuest", "btnSocial"})
        if (auto b = MobileArt::child(art_, name)) b->removeListenersOf(this);
}

void MobilePreConnectToFacebookChooseLogin::pressGuest() { confirm("guest"); }
void MobilePreConnectToFacebookChooseLogin::pressSocial() { confirm("social"); }

void MobilePreConnectToFacebookChooseLogin::confirm(const std::string& balance) {
    std::weak_ptr<DisplayObject> weak = shared_from_this();
    // "No" has no callback and the buttons keep their listeners, so the player is back at the
    // choice and can press either one again.
    MobileMessage::showMessageYesNo(
        "message", "are_you_sure", "yes",
        [this, weak, balance] {
            if (weak.lock()) choose(balance);
        },
        "no", nullptr, false);
}

void MobilePreConnectToFacebookChooseLogin::choose(const std::string& balance) {
    detach();
    Statistic::flurryEvent(balance == "social" ? "chooseLoginFB" : "chooseLoginGuest", rt::Value::object());
    SocialNetwork::setActiveBalance(balance);
    hide();
}

void MobilePreConnectToFacebookChooseLogin::reset() {
    auto& p = instance();
    // The parent holds a reference of its own, so dropping the static pointer alone would leave
    // the screen on display.
    if (p && p->parent()) p->parent()->removeChild(p.get());
    p.reset();
    chooseBalance = rt::Value();
}

void MobilePreConnectToFacebookChooseLogin::showChoice(const rt::Value& choice) {
    chooseBalance = choice;
    // Without a stage nothing is shown, but the offer stays stored for a later show().
    if (auto stage = Scene::stage()) getInstance()->show(stage);
}
