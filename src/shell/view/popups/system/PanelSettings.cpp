/*
 * Builds the button grid from a list of names, wires each button to a handler looked up by name,
 * and keeps button frames, the player record and the sound volumes in step. Initialising runs
 * init, which calls loadButton to create the buttons and then attaches the listeners. Showing
 * first makes the present buttons transparent, then doOnShow sets their frames and fades them in.
 * Hiding stops the fades and drops the button pointers, so code that can run later has to cope
 * with null buttons. Volume changes pass through the user record first, because saving reads the
 * levels back from there.
 */
#include "view/popups/system/PanelSettings.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "Framework.h"
#include "GameApi.h"
#include "GameFacade.h"
#include "SocialNetwork.h"
#include "controller/game/slots/server/ServerUiLinks.h"
#include "controller/messages/MessageCenter.h"
#include "engine/debug/Debug.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/MouseManager.h"
#include "engine/managers/PopupManager.h"
#include "engine/managers/ResourceManager.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/sound/SoundManager.h"
#include "engine/transport/Http.h"
#include "engine/user/FwUser.h"
#include "engine/utils/CapabilitiesFW.h"
#include "engine/utils/StringUtils.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "model/common/Settings.h"
#include "model/common/SettingsMobile.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/GameState.h"
#include "rt/core/Json.h"
#include "rt/core/Numeric.h"
#include "rt/core/StaticState.h"
#include "rt/engine/RuntimeStage.h"
#include "rt/time/Easing.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"
#include "view/gui/lobby/StatusBarLobby.h"
#include "view/popups/system/Message.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{PanelSettings::QUALIFIED_NAME, &PanelSettings::instance};

namespace {
// Registers reset, which clears the shared leaderboard callback. After a reset, clickGameCenter
// does nothing until the callback is assigned again.
const rt::StaticState::Join joinReset{"PanelSettings", &PanelSettings::reset};
const SeamList::Join joinSeam{
    "PanelSettings", [] { return StaticSeamCheck()("showLeaderboard", PanelSettings::showLeaderboard).names(); }};

constexpr const char* SYMBOL = "Popup_dialog_PanelSettings";
const char* const BUTTON_SYMBOLS[] = {
    "Popup_btnVoice",   "Popup_btnMusic",      "Popup_btnNotifications", "Popup_btnSound",    "Popup_btnFullscreen",
    "Popup_btnQuality", "Popup_btnSupport",    "Popup_btnAssistant",     "Popup_btnLanguage", "Popup_btnFacebook",
    "Popup_btnRateUs",  "Popup_btnGameCenter", "Popup_btnCommunity"};

// Ignores a null pointer or an object that is not a MovieClip, since the cast then gives null.
// Callers rely on this for buttons absent from the current set or already dropped by onHide. For
// the sound and assistant buttons, frame 1 means on and frame 3 means off.
void gotoFrame(const rt::vector::DisplayObjectPtr& o, int frame) {
    if (auto* clip = dynamic_cast<rt::vector::MovieClip*>(o.get())) clip->gotoAndStop(frame);
}

// The parameter is unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A missing stage counts as not full screen, so the button then gets frame 1.
bool isFullScreen() {
    const auto& stage = Framework::stage();
    return stage && stage->displayState() != rt::RuntimeStage::NORMAL;
}
}  // namespace

void PanelSettings::reset() { showLeaderboard = nullptr; }

// A virtual call made in a constructor does not reach a subclass override: this always runs the
// PanelSettings version of initClasses. A subclass with its own symbols has to call its version
// from its own constructor.
PanelSettings::PanelSettings(bool flag, std::string qualifiedName) : DialogOf(flag, std::move(qualifiedName)) {
    initClasses();
}

// Both listeners hold only a weak pointer, so they cannot keep the panel alive. Stopping them here
// keeps dead callbacks from piling up in the dispatcher.
PanelSettings::~PanelSettings() {
    EventDispatcherFW::stopListening(FwEventType::MESSAGES_UPDATED, messagesToken_);
    EventDispatcherFW::stopListening(rt::RuntimeStage::FULL_SCREEN, fullScreenToken_);
}

// Assigns the list before appending to it, so a second call rebuilds it and adds no duplicates.
void PanelSettings::initClasses() {
    sourceClasses = {SYMBOL};
    for (const char* s : BUTTON_SYMBOLS) sourceClasses.push_back(s);
}

// Gives null when there is no artwork or its root is not a container. Many methods test this first
// to find out whether there is anything on screen to update.
std::shared_ptr<rt::vector::Container> PanelSettings::look() const {
    return std::dynamic_pointer_cast<rt::vector::Container>(MC.list);
}

std::shared_ptr<rt::vector::Container> PanelSettings::mcContainer() const {
    return DialogArt::child<rt::vector::Container>(MC.list, "mcContainer");
}

void PanelSettings::initialize(const rt::vector::DisplayObjectPtr& mc,
                               const std::shared_ptr<rt::vector::Container>& customSprite) {
    PopupDisplayList::initialize(mc, customSprite);
    init();
}

// Chooses the names loadButton will create, in grid order. On mobile the platform and the lobby
// state pick one of eight lists; a missing model or state counts as being in a game, which gives
// the shorter list. The lists are copied, so the drops below leave the members untouched.
std::vector<std::string> PanelSettings::createListButtons() {
    std::vector<std::string> set;
    if (Settings::MOBILE) {
        const GameModel* model = GameFacade::model();
        const bool lobby = model && model->state() && *model->state() == GameState::LOBBY;
        if (CapabilitiesFW::isIOS())
            set = lobby ? arrayNameBtnIOS : arrayNameBtnIOSGame;
        else if (CapabilitiesFW::isAndroid() && !CapabilitiesFW::isAmazon())
            set = lobby ? arrayNameBtnAndroid : arrayNameBtnAndroidGame;
        else if (CapabilitiesFW::isAmazon())
            set = lobby ? arrayNameBtnAmazon : arrayNameBtnAmazonGame;
        else
            set = lobby ? arrayNameBtnWindows : arrayNameBtnWindowsGame;
    } else {
        set = arrayNameBtnWeb;
    }
    // std::remove only moves the kept names forward, so erase must cut off the tail. A name that
    // is not in the list changes nothing.
    auto drop = [&set](const char* name) { set.erase(std::remove(set.begin(), set.end(), name), set.end()); };
    // With a single allowed language there is nothing to choose: "en" drops the button, "en,de"
    // keeps it. Likewise, without a community address the button would lead nowhere.
    if (StringUtils::split(Settings::ALLOWED_LANGUAGES(), ',').size() == 1) drop("btnLanguage");
    if (Settings::COMMUNITY().empty()) drop("btnCommunity");
    return set;
}

// Recreates the buttons from scratch and then refreshes the member pointers by name. The old
// children are removed first; otherwise a repeated call would stack new buttons on top of old ones
// and the lookups could find the old ones.
void PanelSettings::loadButton() {
    auto container = mcContainer();
    if (!container) return;
    container->removeChildren();
    const std::vector<std::string> set = createListButtons();
    const int n = static_cast<int>(set.size());
    // k spreads out an incomplete second row. Four or eight names give 0 and no shift; five give
    // 1, six give 2 and seven give 3. Fewer than four make k negative, but they all sit in row 0,
    // where the shift is multiplied by zero.
    const int k = n < 8 ? n - 4 : 0;
    int i = 0;
    for (const auto& name : set) {
        // "btnFacebookConnect" is made from the symbol "btnFacebook".
        const std::string symbol = name == "btnFacebookConnect" ? "btnFacebook" : name;
        auto button = ResourceManager::getInstance().getSourceByClass(symbol, "Popup");
        if (!button) continue;
        button->setName(name);
        // The "stretcher" child, when present, defines the cell size in place of the button's full
        // bounds, which also include whatever other artwork the button holds.
        auto stretcher = DialogArt::child(button, "stretcher");
        const double w = stretcher ? stretcher->width() : button->width();
        const double h = stretcher ? stretcher->height() : button->height();
        if (name == "btnGameCenter") {
            button->setPosition(360, 227);
        } else if (w < 2 * h) {
            const int r = i / countColumn;
            double x = (i % countColumn) * w + 26;
            // Example with six names and w = 100: the sixth has i = 5, so r = 1 and column 1. x
            // starts at 126, gains 152 / 2 = 76 and the extra 25, and ends at 227, with y = h. The
            // test for zero also guards the division.
            if (k != 0) x += r * 152.0 / k + (k == 2 && r != 0 ? 25 : 0);
            button->setPosition(x, r * h);
            ++i;
        } else {
            button->setPosition(1, i * h + 1);
            ++i;
        }
        // One tappable unit: the library instance comes with its input off.
        if (auto* s = dynamic_cast<rt::vector::Sprite*>(button.get())) {
            s->setButtonMode(true);
            s->setUseHandCursor(true);
            s->setMouseEnabled(true);
            s->setMouseChildren(false);
        }
        container->addChild(button);
    }
    // A name that was not created gives null here, and that null is how the other methods know the
    // button is absent. The names must match those set above, so the social button is looked up as
    // "btnFacebookConnect".
    auto find = [&container](const char* name) { return container->getChildByName(name); };
    btnVoice = find("btnVoice");
    btnMusic = find("btnMusic");
    btnSound = find("btnSound");
    btnFullscreen = find("btnFullscreen");
    btnLanguage = find("btnLanguage");
    btnQuality = find("btnQuality");
    btnSupport = find("btnSupport");
    btnAssistant = find("btnAssistant");
    btnRateUs = find("btnRateUs");
    btnGameCenter = find("btnGameCenter");
    btnNotifications = find("btnNotifications");
    btnCommunity = find("btnCommunity");
    btnConnectFacebook = find("btnFacebookConnect");
    btnMobile = find("btnMobile");
}

// Maps a handler name to a member function pointer. Calling a virtual method through such a
// pointer still dispatches to the subclass override, so subclasses need not change the table
// unless they introduce a new name.
bool PanelSettings::callHandler(const std::string& name) {
    static const std::map<std::string, void (PanelSettings::*)()> handlers{
        {"clickVoice", &PanelSettings::clickVoice},       {"clickMusic", &PanelSettings::clickMusic},
        {"clickSound", &PanelSettings::clickSound},       {"clickLanguage", &PanelSettings::clickLanguage},
        {"clickSupport", &PanelSettings::clickSupport},   {"clickCommunity", &PanelSettings::clickCommunity},
        {"clickRateUs", &PanelSettings::clickRateUs},     {"clickGameCenter", &PanelSettings::clickGameCenter},
        {"clickFacebook", &PanelSettings::clickFacebook}, {"clickFullscreen", &PanelSettings::clickFullscreen},
        {"clickQuality", &PanelSettings::clickQuality},   {"clickAssistant", &PanelSettings::clickAssistant},
        {"clickMobile", &PanelSettings::clickMobile},     {"clickNotifications", &PanelSettings::clickNotifications},
        {"clickResume", &PanelSettings::clickResume}};
    auto it = handlers.find(name);
    if (it == handlers.end()) return false;
    (this->*it->second)();
    return true;
}

// The label ignores the mouse so that it does not take clicks meant for the connect button. Its
// text depends on whether the player is a guest, and alignButtonsStates runs this again on mobile
// because that can change between shows.
void PanelSettings::setConnectLabel() {
    auto label = DialogArt::child(btnConnectFacebook, "btnTxt");
    if (auto* t = dynamic_cast<rt::vector::InteractiveObject*>(label.get())) t->setMouseEnabled(false);
    DialogArt::applyToken(label, SocialNetwork::isGuest() ? "loginText" : "logoutText");
}

void PanelSettings::init() {
    if (!look()) return;
    loadButton();
    if (btnQuality && Framework::stage()) {
        // The quality is compared in lower case. Any value other than "low" or "medium" is
        // labelled as high, and clickQuality uses the same three tokens.
        const std::string q = lower(Framework::stage()->quality);
        DialogArt::applyToken(DialogArt::child(btnQuality, "settings_quality_text"), q == "low"      ? "qualityLow"
                                                                                     : q == "medium" ? "qualityMedium"
                                                                                                     : "qualityHigh");
    }
    // The panel must already be owned by a shared_ptr here. From a constructor this pointer would
    // be empty and each click would be silently ignored. The listeners capture it weakly because
    // the panel holds the buttons, and a strong capture would form an ownership cycle.
    std::weak_ptr<UIContainer> weak = weak_from_this();
    auto wire = [weak](const rt::vector::DisplayObjectPtr& button, const std::string& handler) {
        if (!button) return;
        MouseManager::addDefaultMouseListenersForButton(button, {rt::vector::MouseEvent::CLICK});
        button->addEventListener(rt::vector::MouseEvent::CLICK, [weak, handler](rt::Event&) {
            if (auto self = std::static_pointer_cast<PanelSettings>(weak.lock())) self->callHandler(handler);
        });
    };
    // Holds the addresses of the button members paired with handler names. Absent buttons are null
    // and wire skips them. The names must exist in callHandler, since its false result is not
    // looked at here.
    const std::pair<rt::vector::DisplayObjectPtr*, const char*> table[] = {{&btnVoice, "clickVoice"},
                                                                           {&btnMusic, "clickMusic"},
                                                                           {&btnSound, "clickSound"},
                                                                           {&btnLanguage, "clickLanguage"},
                                                                           {&btnSupport, "clickSupport"},
                                                                           {&btnCommunity, "clickCommunity"},
                                                                           {&btnRateUs, "clickRateUs"},
                                                                           {&btnGameCenter, "clickGameCenter"},
                                                                           {&btnFullscreen, "clickFullscreen"},
                                                                           {&btnQuality, "clickQuality"},
                                                                           {&btnAssistant, "clickAssistant"},
                                                                           {&btnMobile, "clickMobile"},
                                                                           {&btnNotifications, "clickNotifications"}};
    for (const auto& [button, handler] : table) wire(*button, handler);
    if (btnConnectFacebook) {
        // loadButton switched off input for the children of every button. This one needs it back,
        // because its click listener sits on the inner "btnConnect" and not on the button itself.
        if (auto* c = dynamic_cast<rt::vector::Container*>(btnConnectFacebook.get())) c->setMouseChildren(true);
        if (auto connect = DialogArt::child(btnConnectFacebook, "btnConnect")) {
            if (auto* s = dynamic_cast<rt::vector::Sprite*>(connect.get())) s->setButtonMode(true);
            wire(connect, "clickFacebook");
        }
        setConnectLabel();
    }
    DialogArt::applyToken(DialogArt::child(btnCommunity, "txt"), "fanPage");
    // The flag allows one registration per panel even if init runs again. The callback reads the
    // button through the panel at call time, so it follows the buttons of the latest loadButton.
    if (!Settings::MOBILE && !fullScreenListening_) {
        fullScreenListening_ = true;
        fullScreenToken_ = EventDispatcherFW::addEventListener(rt::RuntimeStage::FULL_SCREEN, [weak](const FwEvent&) {
            if (auto self = std::static_pointer_cast<PanelSettings>(weak.lock()))
                gotoFrame(self->btnFullscreen, isFullScreen() ? 3 : 1);
        });
    }
    if (auto l = look()) wire(l->getChildByName("btnResume"), "clickResume");
    if (!messagesToken_)
        messagesToken_ = EventDispatcherFW::addEventListener(FwEventType::MESSAGES_UPDATED, [weak](const FwEvent&) {
            if (auto self = std::static_pointer_cast<PanelSettings>(weak.lock())) self->onMessagesUpdated();
        });
}

// Pairs each existing button with its fade delay. doBeforeShow and doOnShow both use this list, so
// a button left out would be visible at once instead of fading in.
std::vector<std::pair<rt::vector::DisplayObjectPtr, double>> PanelSettings::presentButtons() const {
    const std::pair<const rt::vector::DisplayObjectPtr*, double> all[] = {
        {&btnVoice, 0},         {&btnMusic, 0.04},           {&btnSound, 0.08},
        {&btnFullscreen, 0.12}, {&btnConnectFacebook, 0.14}, {&btnLanguage, 0.16},
        {&btnQuality, 0.2},     {&btnSupport, 0.22},         {&btnAssistant, 0.24},
        {&btnRateUs, 0.26},     {&btnGameCenter, 0.3},       {&btnNotifications, 0.32},
        {&btnCommunity, 0.32},  {&btnMobile, 0.32}};
    std::vector<std::pair<rt::vector::DisplayObjectPtr, double>> out;
    for (const auto& [button, delay] : all)
        if (*button) out.emplace_back(*button, delay);
    return out;
}

void PanelSettings::show(bool fromPopupManager) {
    PopupDisplayList::show(fromPopupManager);
    doBeforeShow();
}

// Makes the buttons transparent so that the tweens in doOnShow have something to fade from. An
// override that skips one half should skip the other too, or the buttons stay invisible or appear
// without a fade.
void PanelSettings::doBeforeShow() {
    for (const auto& [button, delay] : presentButtons()) button->setAlpha(0);
}

void PanelSettings::onShowFunction() {
    PopupDisplayList::onShowFunction();
    doOnShow();
}

// Sets counters and frames before starting the fades, so the buttons appear in their right state.
// Each fade lasts 0.4 after its delay: the voice button ends at 0.4, the last ones at 0.72.
void PanelSettings::doOnShow() {
    onMessagesUpdated();
    alignButtonsStates();
    gotoFrame(btnAssistant, Framework::user().get("assistantEnabled").toBool() ? 1 : 3);
    for (const auto& [button, delay] : presentButtons()) {
        rt::tween::TweenVars vars;
        vars.autoAlpha(1).withDelay(delay).withEase(rt::Easing::backIn(1.70158));
        rt::tween::Tweens::to(button, 0.4, vars);
    }
}

void PanelSettings::onHide(bool fromPopupManager) {
    // Goes over the addresses of the members, so that reset clears the members themselves and not
    // copies. Tweens are killed first, while the pointer still identifies their target.
    for (auto* b :
         {&btnVoice, &btnMusic, &btnSound, &btnFullscreen, &btnLanguage, &btnQuality, &btnSupport, &btnAssistant,
          &btnRateUs, &btnGameCenter, &btnNotifications, &btnCommunity, &btnConnectFacebook, &btnMobile}) {
        if (*b) rt::tween::Tweens::killTweensOf(b->get());
        b->reset();
    }
    PopupDisplayList::onHide(fromPopupManager);
}

// Can arrive at any time through the message listener, including after onHide has cleared the
// support button, hence the early returns. The badge ignores the mouse and is hidden at zero; its
// text is only written for a positive count.
void PanelSettings::onMessagesUpdated() {
    if (!look() || !btnSupport) return;
    auto counter = DialogArt::child(btnSupport, "mcContainerCounter");
    if (!counter) return;
    if (auto* i = dynamic_cast<rt::vector::InteractiveObject*>(counter.get())) i->setMouseEnabled(false);
    if (auto* c = dynamic_cast<rt::vector::Container*>(counter.get())) c->setMouseChildren(false);
    const int n = MessageCenter::getUnreadedCounter("message");
    counter->setVisible(n > 0);
    if (n > 0)
        if (auto t = std::dynamic_pointer_cast<rt::vector::TextField>(DialogArt::child(counter, "txtCounter")))
            t->setText(std::to_string(n));
}

// Reads the levels from the user record, so changes made elsewhere, such as by setAllSounds, show
// up at the next call. Only a level of exactly 0 is drawn as off; 30 and 100 look the same.
void PanelSettings::alignButtonsStates() {
    if (!look()) return;
    User& user = Framework::user();
    gotoFrame(btnVoice, user.get("voiceLevel").toNumber() == 0 ? 3 : 1);
    gotoFrame(btnMusic, user.get("musicLevel").toNumber() == 0 ? 3 : 1);
    gotoFrame(btnSound, user.get("soundLevel").toNumber() == 0 ? 3 : 1);
    if (Settings::MOBILE)
        setConnectLabel();
    else
        gotoFrame(btnFullscreen, isFullScreen() ? 3 : 1);
}

// Any positive level goes to 0 and anything else to 100, so 35 becomes 0 and then 100; the earlier
// level is not remembered. The record is set before the status bar check and the save, as saving
// reads it. The volume uses a scale of 0 to 1, hence the division.
void PanelSettings::toggle(const char* field, const char* collection, const rt::vector::DisplayObjectPtr& button) {
    User& user = Framework::user();
    const int level = user.get(field).toNumber() > 0 ? 0 : 100;
    user.set(field, rt::Value(level));
    gotoFrame(button, level == 0 ? 3 : 1);
    if (StatusBarLobby::exists()) StatusBarLobby::getInstance()->checkAllSounds();
    SoundManager::changeCollectionVolumeLevel(collection, level / 100.0);
    saveVolumeSettings();
}

void PanelSettings::clickVoice() { toggle("voiceLevel", SoundManager::COLLECTION_VOICE, btnVoice); }

void PanelSettings::clickMusic() {
    if (!look()) return;
    toggle("musicLevel", SoundManager::COLLECTION_MUSIC, btnMusic);
}

void PanelSettings::clickSound() {
    if (!look()) return;
    toggle("soundLevel", SoundManager::COLLECTION_SOUNDS, btnSound);
}

// Sends all three levels whichever one changed, each as rounded integer text: 100 is sent as
// "100", not as a number. The key "sounds" is filled from the field "soundLevel".
void PanelSettings::saveVolumeSettings() {
    User& user = Framework::user();
    auto text = [&user](const char* field) {
        return std::to_string(rt::integerOr<long long>(std::round(user.get(field).toNumber()), 0, field));
    };
    FwUser::own().saveSoundLevel(rt::json::stringify(rt::Value::object(
        {{"sounds", text("soundLevel")}, {"music", text("musicLevel")}, {"voice", text("voiceLevel")}})));
}

// Sets all three fields before the single save, so that one message carries the complete state.
// The record and the volumes change even without artwork; only the button frames need it.
void PanelSettings::applyAll(int level) {
    User& user = Framework::user();
    for (const char* field : {"soundLevel", "musicLevel", "voiceLevel"}) user.set(field, rt::Value(level));
    for (const char* collection :
         {SoundManager::COLLECTION_SOUNDS, SoundManager::COLLECTION_MUSIC, SoundManager::COLLECTION_VOICE})
        SoundManager::changeCollectionVolumeLevel(collection, level / 100.0);
    saveVolumeSettings();
    if (!look()) return;
    for (const auto& b : {btnVoice, btnMusic, btnSound}) gotoFrame(b, level == 0 ? 3 : 1);
}

void PanelSettings::allSoundsOff() { applyAll(0); }
void PanelSettings::allSoundsOn() { applyAll(100); }

void PanelSettings::clickSupport() {
    if (!Message::onlineOrSay()) return;
    Framework::fullscreenModeOff();
    PopupManager::showPopup("view.popups.system::SupportDialog", nullptr, true);
}

void PanelSettings::clickLanguage() {
    PopupManager::showPopup("view.popups.system::ChooseLanguageDialog");
    hide();
}

void PanelSettings::clickRateUs() { Http::navigateToUrl(SettingsMobile::MARKET_URL(), "_blank"); }

// Does nothing while no leaderboard callback is assigned; calling an empty std::function would
// throw.
void PanelSettings::clickGameCenter() {
    if (showLeaderboard) showLeaderboard("leaderboard_rating");
}

// Full screen is left before the page opens in a new window. An empty address ends the handler
// before either happens.
void PanelSettings::clickCommunity() {
    const std::string address = Settings::COMMUNITY();
    if (address.empty()) return;
    Framework::fullscreenModeOff();
    Http::navigateToUrl(address, "_blank");
}

void PanelSettings::clickFullscreen() {
    hide();
    Framework::fullscreenModeChange();
}

void PanelSettings::clickResume() { hide(); }

// Log-out handling runs first when a callback is set. A guest is then switched to the Facebook
// network, a connected player is disconnected, and a player who is neither just sees the panel
// close.
void PanelSettings::clickFacebook() {
    if (!look()) return;
    Debug::log("PanelSettings::clickFacebook");
    if (auto& logOut = ServerUiLinks::get().forceLogOut) logOut(nullptr);
    if (SocialNetwork::isGuest()) {
        SocialNetwork::changeNetwork(SocialNetwork::SNCODE_FACEBOOK);
    } else if (Framework::user().get("isSocialNetworkConnected").toBool()) {
        std::weak_ptr<UIContainer> weak = weak_from_this();
        // Registered before disconnect so that an event raised during that call is not missed. It
        // removes itself on the first event, otherwise each later log-out would repeat it. The
        // upgrade event is sent even when the panel no longer exists.
        SocialNetwork::addEventListener(SocialNetworkEvents::LOGGED_OUT, [weak](const FwEvent& e) {
            e.removeCurrentListener();
            SocialNetwork::dispatchEventWith(SocialNetworkEvents::NEED_TO_SHOW_UPGRADE_CONNECT_TO_SOCIAL_NETWORK);
            if (auto self = weak.lock()) self->hide();
        });
        SocialNetwork::disconnect();
    }
    hide();
}

void PanelSettings::clickAssistant() {
    setAssistantEnabled(Framework::user().get("assistantEnabled").toBool() ? 0 : 1);
}

// The record and the button change only when a reply with "state" arrives, so a malformed one
// leaves both as they were. The value comes from the reply, not from the request, and the record
// is updated even if the panel has gone by then.
void PanelSettings::setAssistantEnabled(int state) {
    std::weak_ptr<UIContainer> weak = weak_from_this();
    GameApi::callGame(GameApi::GAME__SET_ASSISTANT_ENABLED, rt::Value::object({{"state", state}}),
                      [weak](const rt::Value& reply) {
                          if (!reply.isObject() || !reply.has("state")) return;
                          const bool on = reply.get("state").toNumber() == 1;
                          Framework::user().set("assistantEnabled", rt::Value(on));
                          if (auto self = std::static_pointer_cast<PanelSettings>(weak.lock()))
                              gotoFrame(self->btnAssistant, on ? 1 : 3);
                      });
}

void PanelSettings::clickQuality() {
    const auto& stage = Framework::stage();
    if (!stage) return;
    const std::string q = lower(stage->quality);
    // Cycles high, medium, low and back to high. Any other value also leads to "high", so an
    // unfamiliar setting joins the cycle with one click.
    const std::string next = q == "high" ? "medium" : q == "medium" ? "low" : "high";
    stage->quality = next;
    DialogArt::applyToken(DialogArt::child(btnQuality, "settings_quality_text"), next == "low"      ? "qualityLow"
                                                                                 : next == "medium" ? "qualityMedium"
                                                                                                    : "qualityHigh");
}

// Works without the panel being on screen, because applyAll touches the buttons only when there is
// artwork. The calls are virtual, so an override in the instance takes effect.
void PanelSettings::setAllSounds(bool on) {
    if (on)
        getInstance()->allSoundsOn();
    else
        getInstance()->allSoundsOff();
}
