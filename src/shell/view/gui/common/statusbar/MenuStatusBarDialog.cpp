/*
 * Builds and runs the status bar's drop-down menu: fixed buttons found in the artwork by path, and
 * a scrolling list of rows made from a list of names. initialize wires the fixed buttons once,
 * loadButton creates the rows, doBeforeShow and doOnShow prepare and fade in the view, and onHide
 * drops the list again. Rows have no click listeners of their own here; the list reports a tap and
 * onRowClick works out the row from the pointer's position. The names in array therefore tie
 * together the drawing order, the artwork and the action of each row.
 */
#include "view/gui/common/statusbar/MenuStatusBarDialog.h"

#include <cmath>
#include <map>

#include "Framework.h"
#include "GameFacade.h"
#include "ProductVariants.h"
#include "SocialNetwork.h"
#include "engine/debug/Debug.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/display/scene/Scene.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/MouseManager.h"
#include "engine/managers/PopupManager.h"
#include "engine/managers/ResourceManager.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/sound/SoundManager.h"
#include "engine/transport/Http.h"
#include "engine/user/User.h"
#include "engine/utils/GraphicUtils.h"
#include "engine/utils/StringUtils.h"
#include "framework/ApplicationDimensions.h"
#include "model/common/Settings.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/GameState.h"
#include "model/game/slots/levels/LevelsModel.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Stage.h"
#include "rt/vector/TextField.h"
#include "view/gui/lobby/Lobby.h"
#include "view/gui/lobby/LobbyPanelLinks.h"
#include "view/gui/lobby/StatusBarLobby.h"
#include "view/popups/common/profile/Profile.h"
#include "view/popups/game/slots/paytables/PaytableDialogRegistry.h"
#include "view/popups/system/BeSocial.h"
#include "view/popups/system/Message.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{MenuStatusBarDialog::QUALIFIED_NAME,
                                            [] { return MenuStatusBarDialog::getInstance(); }};

namespace {

// A caption: the token's text, and taps pass through to the row.
void tokenText(const rt::vector::DisplayObjectPtr& o, const std::string& token) {
    if (auto t = std::dynamic_pointer_cast<rt::vector::TextField>(o)) t->setMouseEnabled(false);
    DialogArt::applyToken(o, token);
}

// A row's words in a long language step down in size until they fit their
// field, their middle kept where it was.
void fitRowWords(const rt::vector::DisplayObjectPtr& row) {
    // The field is named "txt" in some rows and "btnTxt" in others; a missing field or one without
    // a size is passed over.
    for (const char* name : {"txt", "btnTxt"}) {
        auto t = std::dynamic_pointer_cast<rt::vector::TextField>(DialogArt::child(row, name));
        if (!t || !t->getTextFormat().size) continue;
        const double was = *t->getTextFormat().size;
        double size = was;
        // Stops at size 10 even if the words are still too wide. A field already fitted is left as
        // it is, so a second pass changes nothing.
        while (size > 10 && t->textWidth() > t->width() - 4) {
            rt::vector::TextFormat smaller;
            smaller.size = --size;
            t->setTextFormat(smaller);
        }
        // Moves down by half of the lost size: going from 20 to 16 adds 2 to y.
        if (size < was) t->setY(t->y() + (was - size) / 2);
    }
}

// Not the opposite of inLobby: without a model or state this is false and inLobby is true, and in
// a state that is neither GAME nor LOBBY both are false.
bool inGame() {
    const GameModel* model = GameFacade::model();
    return model && model->state() && *model->state() == GameState::GAME;
}

bool connected() { return Framework::user().get("isSocialNetworkConnected").toBool(); }

}  // namespace

// Gives null if the joined variant does not derive from this class. The instance is asked for
// under the variant's name, the same name refreshMadeMenu searches for.
std::shared_ptr<MenuStatusBarDialog> MenuStatusBarDialog::getInstance() {
    // The product's variant, joined from its own file; the base only where none stands for it.
    const std::string name = ProductVariants::variantOf(QUALIFIED_NAME);
    auto make = LibraryClass::joined(name);
    if (!make) return UIContainer::getInstance<MenuStatusBarDialog>();
    return std::dynamic_pointer_cast<MenuStatusBarDialog>(
        UIContainer::getInstance(name, [make] { return std::static_pointer_cast<UIContainer>(make()); }));
}

// Looks through the existing instances instead of calling getInstance, which would create a menu
// just to refresh a caption.
void MenuStatusBarDialog::refreshMadeMenu() {
    // Only a menu already made has a caption to refresh.
    auto& made = UIContainer::instances();
    auto it = made.find(ProductVariants::variantOf(QUALIFIED_NAME));
    if (it == made.end()) return;
    if (auto menu = std::dynamic_pointer_cast<MenuStatusBarDialog>(it->second)) menu->onSocialNetworkChanged();
}

MenuStatusBarDialog::MenuStatusBarDialog(bool flag, std::string qualifiedName)
    : PanelSettings(flag, std::move(qualifiedName)) {
    // The base constructor has already run, so these assignments replace whatever it put into the
    // inherited settings.
    sourceClasses.clear();
    useBlurForCast = true;
    useBlackoutForCast = false;
    onShowEffect.clear();
    onHideEffect.clear();
}

// Takes back the LOGGED_OUT listener if a disconnect was started and its event has not arrived
// yet.
MenuStatusBarDialog::~MenuStatusBarDialog() {
    if (listeningLoggedOut_) SocialNetwork::removeEventListener(SocialNetworkEvents::LOGGED_OUT, loggedOutToken_);
}

bool MenuStatusBarDialog::inLobby() {
    const GameModel* model = GameFacade::model();
    return !model || !model->state() || *model->state() == GameState::LOBBY;
}

// Follows a path of child names split at '/', as in "profile/btnProfile". Layouts may lack a part,
// so callers test the result before using it.
rt::vector::DisplayObjectPtr MenuStatusBarDialog::lookChild(const char* path) const {
    return DialogArt::path(MC.list, path, '/');
}

void MenuStatusBarDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                     const std::shared_ptr<rt::vector::Container>& customSprite) {
    PanelSettings::initialize(mc, customSprite);
    // Without artwork there is nothing to wire or caption, and additionalInit is not reached.
    if (!look()) return;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // Ties one button to one handler method and skips a missing button. The listener holds the
    // menu weakly: the menu owns the button, so a strong pointer would close a cycle and keep both
    // alive.
    auto wire = [weak](const rt::vector::DisplayObjectPtr& button, void (MenuStatusBarDialog::*handler)()) {
        if (!button) return;
        if (auto* s = dynamic_cast<rt::vector::Sprite*>(button.get())) {
            s->setButtonMode(true);
            s->setMouseEnabled(true);
        }
        MouseManager::addDefaultMouseListenersForButton(button, {rt::vector::MouseEvent::CLICK});
        button->addEventListener(rt::vector::MouseEvent::CLICK, [weak, handler](rt::Event&) {
            if (auto self = std::static_pointer_cast<MenuStatusBarDialog>(weak.lock())) (self.get()->*handler)();
        });
    };
    wire(lookChild("paytableBtn"), &MenuStatusBarDialog::clickPaytable);
    wire(lookChild("btnLobby"), &MenuStatusBarDialog::clickLobby);
    wire(lookChild("profile/btnProfile"), &MenuStatusBarDialog::clickProfile);
    wire(lookChild("btnAttention"), &MenuStatusBarDialog::clickResume);
    if (auto avatar = lookChild("profile/statusBarUserAvatar")) {
        // A picture over the profile button: the button takes the taps.
        if (auto* i = dynamic_cast<rt::vector::InteractiveObject*>(avatar.get())) i->setMouseEnabled(false);
        if (auto* c = dynamic_cast<rt::vector::Container*>(avatar.get())) c->setMouseChildren(false);
        Framework::user().addUserSprite(avatar, true);
    }
    tokenText(lookChild("profile/txtView"), "Profile");
    if (auto t = std::dynamic_pointer_cast<rt::vector::TextField>(lookChild("profile/txtProfile"))) {
        t->setMouseEnabled(false);
        t->setText(Framework::user().firstName());
    }
    tokenText(lookChild("lobbyTxt"), "lobby");
    tokenText(lookChild("txtAttention"), "clickToReturn");
    tokenText(lookChild("paytableTxt"), "paytable");
    additionalInit();
}

void MenuStatusBarDialog::additionalInit() {
    tokenText(lookChild("txtProfile"), "profile");
    tokenText(lookChild("txtOptions"), "options");
}

// Creates the list and its rows from scratch, then looks the rows up again by name to fill the
// button fields. The fields have to be set before doOnShow, which fades them in and skips null
// ones.
void MenuStatusBarDialog::loadButton() {
    auto area = mcContainer();
    if (!area) return;
    // The order here is the order on screen, and onRowClick uses the same vector to turn a row
    // number back into a name. Change it only together with the rows.
    array = {"btnSoundsSettings", "btnSupport", "btnFunPage"};
    // The language row appears only when there is a choice: "en,de" splits into two and adds it,
    // "en" alone does not.
    if (StringUtils::split(Settings::ALLOWED_LANGUAGES(), ',').size() > 1) array.push_back("btnLanguage");
    if (Settings::MOBILE) {
        array.push_back("btnFacebookConnect");
    } else {
        array.push_back("btnFullscreen");
        array.push_back("btnMobile");
    }
    const bool lobby = inLobby();
    // The way back to the lobby and the paytable make sense only outside the lobby; captions and
    // buttons are switched together.
    for (const char* name : {"btnLobby", "lobbyTxt", "paytableBtn", "paytableTxt"})
        if (auto o = lookChild(name)) o->setVisible(!lobby);

    const double width = area->width();
    double height = area->height();
    if (!Framework::user().get("tutorialRunning").toBool()) {
        // A scale factor of zero or less counts as 1, which avoids dividing by zero.
        const double factor = Scene::scaleFactor() > 0 ? Scene::scaleFactor() : 1;
        const double stageHeight = Framework::dimensions().stageHeight() / factor;
        // Limits the list to the part of the stage below the area's top, in the menu's own units:
        // a stage height of 1200 at factor 2 counts as 600. While the tutorial runs the area's
        // full height is kept.
        height = std::min(stageHeight - area->y() + OFFSET_Y + 5, height);
    }
    // Detaches the list of an earlier call, so that two lists never lie on top of each other.
    if (listWithScrolling) listWithScrolling->removeFromParent();
    container = std::make_shared<rt::vector::Sprite>();
    listWithScrolling = ListWithScrolling::create(area, 0, 0, width - 5, height);
    listWithScrolling->itemsContainerBounds = rt::Rect(0, 0, width, height);
    listWithScrolling->rowHeight = rowHeight;
    listWithScrolling->itemsContainer = container;
    listWithScrolling->useScrollBar = false;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    listWithScrolling->onClickHandler = [weak] {
        if (auto self = std::static_pointer_cast<MenuStatusBarDialog>(weak.lock())) self->onRowClick();
    };
    listWithScrolling->initialize();

    auto stretcher = lookChild("stretcher");
    for (size_t i = 0; i < array.size(); ++i) {
        auto row = ResourceManager::getInstance().getSourceByClass("menu_" + array[i] + sizeSuffix, "Popup");
        if (!row) continue;
        row->setName(array[i]);
        const double pitch = stretcher ? stretcher->height() : row->height();
        // The position follows the index in array, not the number of rows made, so a row without
        // artwork does not shift the ones after it. onRowClick divides by rowHeight, so the pitch
        // must match that for taps to hit the drawn row.
        row->setPosition(8, static_cast<double>(i) * pitch);
        if (auto* s = dynamic_cast<rt::vector::Sprite*>(row.get())) s->setButtonMode(true);
        container->addChild(row);
    }
    // The container was still empty when the list was initialized, so its height is passed on once
    // the rows are in.
    listWithScrolling->updateContainerHeight(container->height());

    auto find = [this](const char* name) { return container->getChildByName(name); };
    btnSoundsSettings = find("btnSoundsSettings");
    btnSupport = find("btnSupport");
    btnFunPage = find("btnFunPage");
    btnLanguage = find("btnLanguage");
    btnConnectFacebook = find("btnFacebookConnect");
    btnFullscreen = find("btnFullscreen");
    btnMobile = find("btnMobile");
    btnRateUs = find("btnRateUs");
    btnGameCenter = find("btnGameCenter");
    btnCrossMenuVelmaran = find("btnCrossMenuVelmaran");
    btnVoice = nullptr;
    btnMusic = nullptr;
    btnSound = nullptr;
    refreshConnectCaption();
    if (btnMobile) tokenText(DialogArt::child(btnMobile, "btnTxt"), "DOWNLOAD");
    if (btnSoundsSettings) {
        btnMusic = DialogArt::child(btnSoundsSettings, "btnMusic");
        btnSound = DialogArt::child(btnSoundsSettings, "btnSound");
        btnVoice = DialogArt::child(btnSoundsSettings, "btnVoice");
        tokenText(DialogArt::child(btnMusic, "txt"), "music");
        tokenText(DialogArt::child(btnSound, "txt"), "soundFX");
    }
}

// The caption names what a tap will do, not the present state: a connected user reads
// "disconnect".
void MenuStatusBarDialog::refreshConnectCaption() {
    if (btnConnectFacebook)
        tokenText(DialogArt::child(btnConnectFacebook, "btnTxt"), connected() ? "disconnect" : "connect");
}

void MenuStatusBarDialog::doOnShow() {
    // These lie inside the btnSoundsSettings row, which fades as a whole, so they are put at full
    // opacity themselves.
    for (const auto& b : {btnSound, btnMusic, btnVoice})
        if (b) b->setAlpha(1);
    const rt::vector::DisplayObjectPtr fading[] = {lookChild("txtProfile"),
                                                   lookChild("profile"),
                                                   lookChild("txtOptions"),
                                                   btnSoundsSettings,
                                                   btnSupport,
                                                   btnFunPage,
                                                   btnLanguage,
                                                   btnRateUs,
                                                   btnFullscreen,
                                                   btnMobile,
                                                   btnConnectFacebook,
                                                   btnCrossMenuVelmaran,
                                                   btnGameCenter};
    // Counts only objects that exist, so a missing one leaves no gap in the cascade: the first
    // starts after 0.03 * 4 = 0.12, the second after 0.15.
    int k = 0;
    for (const auto& o : fading) {
        if (!o) continue;
        ++k;
        o->setAlpha(0);
        rt::tween::TweenVars vars;
        vars.alpha(1).withDelay(0.03 * (k + 3));
        rt::tween::Tweens::to(o, 0.03, vars);
    }
    alignButtonsStates();
    onMessagesUpdated();
    updatePositions();
    // After every caption is written (the connection's last, by the button states).
    if (container)
        for (const auto& row : container->children()) fitRowWords(row);
    Debug::log("MenuStatusBarDialog - the menu is shown");
}

// Refreshes what may have changed since the last show: the backdrop's listener, the layout, the
// level number and the experience bar.
void MenuStatusBarDialog::doBeforeShow() {
    addModalSprite(0);
    updatePositions();
    std::weak_ptr<UIContainer> weak = weak_from_this();
    auto closer = [weak](rt::Event&) {
        if (auto self = std::static_pointer_cast<MenuStatusBarDialog>(weak.lock())) self->closeFromBackdrop();
    };
    if (dialogList)
        if (auto backdrop = dialogList->getChildByName(MODAL_SPRITE)) {
            // Clears the backdrop's click listeners first, so that repeated shows leave a single
            // closer on it.
            backdrop->removeEventListeners(rt::vector::MouseEvent::CLICK);
            backdrop->addEventListener(rt::vector::MouseEvent::CLICK, closer);
        }
    if (auto art = lookChild("modalSprite")) art->addEventListener(rt::vector::MouseEvent::CLICK, closer);
    // The return-to-a-started-round row: the slot model never reports a started round.
    for (const char* name : {"txtAttention", "btnAttention"})
        if (auto o = lookChild(name)) o->setVisible(false);
    User& user = Framework::user();
    if (const LevelVO* row = LevelsModel::getInstance().row(user.level())) {
        // For limits of 100 and 300, a rating of 150 gives 50 / 200 = 0.25 of the bar, and 350
        // gives 1.25. Equal limits leave the bar untouched and avoid dividing by zero.
        const double span = row->ratingUpperLimit() - row->ratingLowerLimit();
        // Not clamped: a rating past the row's upper limit draws a bar longer than full.
        if (auto bar = lookChild("profile/progressBar/progressXP"); bar && span != 0)
            bar->setScaleX((user.rating() - row->ratingLowerLimit()) / span);
    }
    if (auto t = std::dynamic_pointer_cast<rt::vector::TextField>(lookChild("profile/progressBar/level"))) {
        t->setMouseEnabled(false);
        t->setText(std::to_string(user.level()));
    }
}

void MenuStatusBarDialog::closeFromBackdrop() { hide(); }

// During the tutorial the profile block is hidden and the options caption moves up into its place.
// Both cases are written out in full, so a menu kept from the tutorial returns to the normal
// layout.
void MenuStatusBarDialog::updatePositions() {
    const bool tutorial = Framework::user().get("tutorialRunning").toBool();
    if (auto p = lookChild("profile")) p->setVisible(!tutorial);
    if (auto t = lookChild("txtProfile")) t->setVisible(!tutorial);
    if (auto t = lookChild("txtOptions")) t->setY(tutorial ? 66 : 172);
}

void MenuStatusBarDialog::onResize() {
    // Names PopupDisplayList directly, so an onResize override in PanelSettings would be passed
    // over.
    PopupDisplayList::onResize();
    if (isVisible() && look()) updatePositions();
}

// Finds the tapped row by dividing the pointer's y in the container by rowHeight: at a row height
// of 50, a y of 120 gives row 2, the third name. The container moves with the scrolling, so its
// local coordinates already allow for it.
void MenuStatusBarDialog::onRowClick() {
    // onHide drops the container, and a tap reported after that has no row to go to.
    if (!container || !container->stage()) return;
    auto* stage = container->stage();
    const rt::Point p = container->globalToLocal(rt::Point(stage->mouseX(), stage->mouseY()));
    // floor keeps a tap just above the list negative; a plain cast would turn -0.1 into row 0.
    const double row = std::floor(p.y / rowHeight);
    // Above the first row is as far outside the list as past the last.
    if (row < 0 || row >= static_cast<double>(array.size())) return;
    // Copied, because the action called below may lead to array being filled anew.
    const std::string name = array[static_cast<size_t>(row)];
    if (name == "btnSoundsSettings") {
        auto area = mcContainer();
        const double half = area ? area->width() / 2 : 0;
        if (half <= 0) return;
        // One row carries two switches, split at the middle. With a width of 400, x = 150 gives 0
        // for sound and 250 gives 1 for music; -10 gives -1 and 420 gives 2, which do nothing and
        // make no click.
        const double side = std::floor(p.x / half);
        if (side == 0)
            clickSound();
        else if (side == 1)
            clickMusic();
        else
            return;
        SoundManager::play(SoundManager::COLLECTION_SOUNDS, CLICK_SOUND);
        return;
    }
    // Rows react only between these two edges; the sound row above is exempt and uses its halves
    // instead.
    if (!(btnLeftX < p.x && p.x < btnRightX)) return;
    if (name == "btnMobile") {
        // The row counts as switched off when its btnChange is missing or takes no mouse input,
        // and the tap then passes without a sound.
        auto* change = dynamic_cast<rt::vector::InteractiveObject*>(DialogArt::child(btnMobile, "btnChange").get());
        if (!change || !change->mouseEnabled()) return;
    }
    static const std::map<std::string, void (MenuStatusBarDialog::*)()> actions{
        {"btnSupport", &MenuStatusBarDialog::clickSupport},
        {"btnFunPage", &MenuStatusBarDialog::clickFunPage},
        {"btnLanguage", &MenuStatusBarDialog::clickLanguage},
        {"btnFacebookConnect", &MenuStatusBarDialog::clickFacebookConnect},
        {"btnFullscreen", &MenuStatusBarDialog::clickFullscreen},
        {"btnMobile", &MenuStatusBarDialog::clickMobile},
        {"btnRateUs", &MenuStatusBarDialog::clickRateUs},
        {"btnGameCenter", &MenuStatusBarDialog::clickGameCenter},
        {"btnCrossMenuVelmaran", &MenuStatusBarDialog::clickCrossMenuVelmaran}};
    auto it = actions.find(name);
    if (it == actions.end()) return;
    // An action may hide the menu and release it elsewhere; this pointer keeps the object alive
    // until the call has returned.
    auto keep = shared_from_this();
    (this->*it->second)();
    SoundManager::play(SoundManager::COLLECTION_SOUNDS, CLICK_SOUND);
}

void MenuStatusBarDialog::clickFunPage() {
    const std::string address = Settings::COMMUNITY();
    if (address.empty()) return;
    Http::navigateToUrl(address, "_blank");
}

void MenuStatusBarDialog::clickLanguage() { PopupManager::showPopup("view.popups.system::ChooseLanguageDialog"); }

void MenuStatusBarDialog::clickMobile() { LobbyPanelLinks::get().showPromoPopup("play_mobile"); }

void MenuStatusBarDialog::clickResume() { hide(); }

// In a game it asks for the lobby through an event and closes the menu. Outside one the same
// button logs out, through the lobby's status bar if that exists and through Lobby otherwise.
void MenuStatusBarDialog::clickLobby() {
    if (inGame()) {
        EventDispatcherFW::dispatchEventWith(ApplicationEventType::LOBBY_REQUESTED);
        hide();
    } else if (StatusBarLobby::exists()) {
        StatusBarLobby::getInstance()->logOutToLobby();
    } else {
        Lobby::getInstance()->logOut(true);
    }
}

void MenuStatusBarDialog::clickPaytable() {
    hide();
    PaytableDialogRegistry::showPaytable();
}

void MenuStatusBarDialog::clickProfile() {
    auto profile = PopupManager::getPopup(Profile::QUALIFIED_NAME);
    // An open profile is left alone and not requested a second time.
    if (profile && profile->isVisible()) return;
    PopupManager::showPopup(Profile::QUALIFIED_NAME);
}

// Leaves the game or logs out through clickLobby first, then acts on the account: a guest is
// switched to Facebook, a connected user is disconnected, and in the remaining case the menu just
// closes. Offline, it stops before any of this.
void MenuStatusBarDialog::clickFacebookConnect() {
    if (!Message::onlineOrSay()) return;
    // clickLobby can hide the menu while this method still has work to do.
    auto keep = shared_from_this();
    clickLobby();
    std::weak_ptr<UIContainer> weak = weak_from_this();
    if (SocialNetwork::isGuest()) {
        SocialNetwork::addEventListener(SocialNetworkEvents::SOCIAL_NETWORK_CHANGED, [weak](const FwEvent& e) {
            // Removes itself before looking at the menu, so the listener is gone after one event
            // even if the menu no longer exists.
            e.removeCurrentListener();
            if (auto self = std::static_pointer_cast<MenuStatusBarDialog>(weak.lock())) self->onSocialNetworkChanged();
        });
        SocialNetwork::changeNetwork(SocialNetwork::SNCODE_FACEBOOK);
    } else if (connected()) {
        // The flag keeps repeated taps from adding a second listener while one is waiting. It is
        // cleared together with the listener, and the destructor relies on it.
        if (!listeningLoggedOut_) {
            listeningLoggedOut_ = true;
            loggedOutToken_ = SocialNetwork::addEventListener(SocialNetworkEvents::LOGGED_OUT, [weak](const FwEvent&) {
                auto self = std::static_pointer_cast<MenuStatusBarDialog>(weak.lock());
                if (!self) return;
                SocialNetwork::removeEventListener(SocialNetworkEvents::LOGGED_OUT, self->loggedOutToken_);
                self->listeningLoggedOut_ = false;
                SocialNetwork::dispatchEventWith(SocialNetworkEvents::NEED_TO_SHOW_UPGRADE_CONNECT_TO_SOCIAL_NETWORK);
                self->refreshConnectCaption();
            });
        }
        // Called after the listener is in place, so a LOGGED_OUT event sent during this call is
        // not missed.
        SocialNetwork::disconnect();
    }
    hide();
}

void MenuStatusBarDialog::onSocialNetworkChanged() { refreshConnectCaption(); }

// Undoes loadButton: tweens are stopped, then the list and its container are released. The null
// container is what tells onRowClick and doOnShow that there are no rows.
void MenuStatusBarDialog::onHide(bool fromPopupManager) {
    for (auto* b : {&btnFunPage, &btnSoundsSettings, &btnCrossMenuVelmaran})
        if (*b) {
            rt::tween::Tweens::killTweensOf(b->get());
            b->reset();
        }
    for (const char* name : {"txtProfile", "profile", "txtOptions"})
        if (auto o = lookChild(name)) rt::tween::Tweens::killTweensOf(o.get());
    if (listWithScrolling) listWithScrolling->removeFromParent();
    listWithScrolling.reset();
    container.reset();
    PanelSettings::onHide(fromPopupManager);
    // Sent last, so listeners find the list already released and the base's hiding step done.
    EventDispatcherFW::dispatchEventWith(ApplicationEventType::MENU_HIDDEN);
}

void MenuStatusBarDialog::writeSoundCaptions() {
    tokenText(DialogArt::child(btnMusic, "txt"), "music");
    tokenText(DialogArt::child(btnVoice, "txt"), "voice");
    tokenText(DialogArt::child(btnSound, "txt"), "soundFX");
}

// Greys the button out and stops its mouse input. Null or an object that is not interactive is
// left unchanged.
void MenuStatusBarDialog::disableButton(const rt::vector::DisplayObjectPtr& button) {
    auto* i = dynamic_cast<rt::vector::InteractiveObject*>(button.get());
    if (!i) return;
    i->setMouseEnabled(false);
    button->setFilters({GraphicUtils::filterDesaturation(1, 20)});
}

// Reverses disableButton by emptying the whole filter list, so a filter set on the button for
// another purpose is removed as well.
void MenuStatusBarDialog::enableButton(const rt::vector::DisplayObjectPtr& button) {
    auto* i = dynamic_cast<rt::vector::InteractiveObject*>(button.get());
    if (!i) return;
    i->setMouseEnabled(true);
    button->setFilters({});
}
