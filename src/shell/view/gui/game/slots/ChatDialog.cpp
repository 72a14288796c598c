/*
 * Builds the chat panel from library art and connects it to ChatManager. Messages arrive as
 * ADD_MESSAGE_TO_CHAT events and go through addMessages to the ChatEngine, while typed text,
 * emoticons and shortcut phrases leave through sendMessage. A click on a nick stores the user's id
 * and message id in statics, which the profile, ignore, report and block actions read later, so
 * onNickClick comes before them. initialize builds the parts and hide drops them again, which is
 * why methods test their pointers and handlers hold the panel weakly.
 */
#include "view/gui/game/slots/ChatDialog.h"

#include <cmath>
#include <tuple>

#include "Framework.h"
#include "GameApi.h"
#include "SocialNetwork.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/display/scene/Scene.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/ChatManager.h"
#include "engine/managers/MouseManager.h"
#include "engine/managers/ResourceManager.h"
#include "engine/social/Friends.h"
#include "engine/social/SocialNetworkBase.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/sound/SoundManager.h"
#include "engine/user/User.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/ObjectUtils.h"
#include "model/common/Settings.h"
#include "rt/core/StaticState.h"
#include "rt/engine/Engine.h"
#include "rt/input/KeyboardEvent.h"
#include "rt/time/Easing.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/Stage.h"
#include "view/popups/common/ChatBlackList.h"
#include "view/popups/common/profile/Profile.h"
#include "view/popups/system/Message.h"

namespace {
using rt::vector::Container;
using rt::vector::DisplayObject;
using rt::vector::DisplayObjectPtr;
using rt::vector::MouseEvent;

// Hands reset to the static-state registry, because the last clicked nick and the emoticon
// dictionary belong to the class and outlive a single panel.
const rt::StaticState::Join joinReset{"ChatDialog", &ChatDialog::reset};

// The first flag reaches interactive objects and the second reaches containers. A null object
// fails both casts and is left alone, so callers can pass the result of a lookup directly.
void pointer(const DisplayObjectPtr& o, bool self, bool children) {
    if (auto io = std::dynamic_pointer_cast<rt::vector::InteractiveObject>(o)) io->setMouseEnabled(self);
    if (auto* c = dynamic_cast<Container*>(o.get())) c->setMouseChildren(children);
}

// Gives null when the source is not a Container, so callers test the result before they add it to
// the panel.
std::shared_ptr<Container> made(const char* symbol) {
    return std::dynamic_pointer_cast<Container>(ResourceManager::getInstance().getSourceByClass(symbol, "Chat"));
}

bool isVisibleObject(const std::shared_ptr<Container>& o) { return o && o->visible(); }

// Parts of a "%"-separated graphic name, cut before the first "$".
std::vector<std::string> nameParts(const std::string& name) {
    // "logins%55|ab%812$x" is cut to "logins%55|ab%812" and gives "logins", "55|ab" and "812". A
    // name with no "$" is used whole, and an empty name gives one empty part, so the result is
    // never empty.
    const std::string head = name.substr(0, name.find('$'));
    std::vector<std::string> out;
    size_t from = 0;
    while (true) {
        size_t at = head.find('%', from);
        out.push_back(head.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return out;
}

const DisplayObject* asObject(rt::EventDispatcher* d) { return dynamic_cast<const DisplayObject*>(d); }

struct Statics {
    ChatEngine::Dictionary smiles;
};
// Created on first use, so it does not depend on the order in which static objects of different
// source files are constructed.
Statics& st() {
    static Statics s;
    return s;
}

}  // namespace

ChatDialog::ChatDialog(bool flag, std::string qualifiedName) : UIContainerDisplayList(flag, std::move(qualifiedName)) {}

// The message listener may already have been stopped by dropContent, but the user-data listener is
// kept through hides and is stopped here.
ChatDialog::~ChatDialog() {
    EventDispatcherFW::stopListening(FwEventType::ADD_MESSAGE_TO_CHAT, messagesToken_);
    EventDispatcherFW::stopListening(SocialNetworkEvents::EXTERNAL_USER_DATA_LOADED, userDataToken_);
}

ChatEngine::Dictionary& ChatDialog::smilesDictionary() { return st().smiles; }
// Returns a copy, while smilesDictionary hands out the shared dictionary itself, so a panel that
// is already built does not see later additions.
ChatEngine::Dictionary ChatDialog::initSmilesDictionary() { return st().smiles; }

void ChatDialog::reset() {
    idExternalForBlockReport.clear();
    idExternalForBlockReportMessageId = 0;
    st() = Statics{};
}

std::string ChatDialog::prompt() const { return Locale::T("typeToChat"); }

DisplayObjectPtr ChatDialog::part(const std::string& name) const { return DialogArt::child(MC.list, name); }

// Turns a part into a button. Its children stop taking the pointer, so the part itself is the
// target of the click. The panel is held weakly, and a click that comes after it has gone does
// nothing.
void ChatDialog::onClick(const DisplayObjectPtr& o, std::function<void(rt::Event&)> fn) {
    if (!o) return;
    if (auto* s = dynamic_cast<rt::vector::Sprite*>(o.get())) {
        s->setButtonMode(true);
        s->setUseHandCursor(true);
    }
    pointer(o, true, false);
    std::weak_ptr<UIContainer> weak = weak_from_this();
    o->addEventListener(MouseEvent::CLICK, [weak, fn = std::move(fn)](rt::Event& e) {
        if (weak.lock()) fn(e);
    });
}

// Builds the content in a fixed order. The three overlays must exist before they are placed
// together, the chat must be measured before its container is emptied, and the engine and message
// list must exist before loadFontSize, which passes the stored size on to both. Without a
// Container as the panel's art nothing is built.
void ChatDialog::initialize(const DisplayObjectPtr& mc, const std::shared_ptr<Container>& customSprite) {
    UIContainerDisplayList::initialize(mc, customSprite);
    auto panel = std::dynamic_pointer_cast<Container>(MC.list);
    if (!panel) return;
    if (ResourceManager::localizeContainer) ResourceManager::localizeContainer(panel, "Chat_cl_Chat", "");
    chat_ = DialogArt::child<Container>(panel, "chat");
    chatContainer_ = chat_ ? std::dynamic_pointer_cast<Container>(chat_->getChildByName("chatContainer")) : nullptr;
    input_ = DialogArt::child<rt::vector::TextField>(panel, "inputField");
    auto fields = part("chatFields");

    setUpSettings();

    // The shortcut phrases: the list takes the taps, its rows ignore the pointer.
    shortCuts_ = made("cl_shortCuts");
    if (shortCuts_) {
        pointer(shortCuts_, false, true);
        panel->addChild(shortCuts_);
        auto rows = DialogArt::child(shortCuts_, "container");
        // The number of phrases comes from the art's height. If a place were 20 high, a container
        // of 198 would give 9.9 and round to 10 rows.
        if (rows) shortCutsCount_ = static_cast<int>(std::lround(rows->height() / SHORT_CUTS_PLACE_HEIGHT));
    }

    for (const char* name : {"buttonSend", "inputField", "inputBackground", "buttonChatSettings", "buttonShortCuts"})
        DialogArt::show(part(name), true);
    for (const char* name : {"buttonShortCutsDis", "buttonChatSettingsDis"}) DialogArt::show(part(name), false);
    if (auto history = part("btnHistory")) {
        pointer(DialogArt::child(history, "txtHistory"), false, false);
        std::weak_ptr<UIContainer> weak = weak_from_this();
        onClick(history, [weak](rt::Event&) {
            if (auto self = weak.lock()) self->hide();
        });
    }

    smiles_ = made("cl_smiles");
    if (smiles_) {
        pointer(smiles_, true, true);
        panel->addChild(smiles_);
    }
    const double top = chat_ ? chat_->y() : 0;
    for (const auto& overlay : {shortCuts_, smiles_, settings_})
        if (overlay) overlay->setPosition(OVERLAYS_X, top);
    // Measured before chatContainer_ is emptied below, so the engine and the lists get the size of
    // the art as placed.
    chatWidth_ = chat_ ? chat_->width() : 0;
    chatHeight_ = chat_ ? chat_->height() : 0;
    // The font-size buttons' captions, each at twice the size it chooses.
    const auto selector = DialogArt::child(settings_, "FontSizeSelector");
    const std::tuple<const char*, const char*, double> sizeButtons[] = {
        {"NormalTextButton", "FontSizeNormal", normalTextSize}, {"SmallTextButtton", "FontSizeSmall", smallTextSize}};
    for (const auto& [button, caption, size] : sizeButtons)
        if (auto t = DialogArt::child<rt::vector::TextField>(DialogArt::child(selector, button), caption)) {
            auto f = t->defaultTextFormat();
            // toggleSettings usually shows this overlay at scale 0.5, where a size of 12 set as 24
            // appears as 12 again.
            f.size = size * 2;
            // The default format applies to text set later and setTextFormat to the text already
            // in the field, so both are needed.
            t->setDefaultTextFormat(f);
            t->setTextFormat(f);
        }

    DialogArt::show(settings_, false);
    // These two fields stay hidden but must remain in the art: the colours and the nick's text
    // format are read from them here, in addMessages and in setFontColor.
    DialogArt::show(DialogArt::child(fields, "textDescriptorLogin"), false);
    DialogArt::show(DialogArt::child(fields, "textDescriptorCommon"), false);
    setUpUserActions();

    DialogArt::show(smiles_, false);
    dictionary_ = initSmilesDictionary();

    if (input_) {
        input_->setMaxChars(inputFieldMaxChars);
        showPrompt();
    }
    rt::vector::ElementFormat format;
    format.fontDescription.fontName = MESSAGE_FONT;
    if (auto common = DialogArt::child<rt::vector::TextField>(fields, "textDescriptorCommon"))
        format.color = common->textColor();
    if (chatContainer_) {
        // The placeholder content goes, so the engine is the container's sole child and the
        // container's height follows the messages. The message list takes its scroll height from
        // there.
        chatContainer_->removeChildren();
        engine_ = rt::vector::make<ChatEngine>(dictionary_, format, chatWidth_);
        engine_->smilesSizeMultiplayer = 0.8;
        chatContainer_->addChild(engine_);
    }

    DialogArt::show(shortCuts_, false);
    pointer(DialogArt::child(shortCuts_, "container"), false, false);

    // The three lists: messages, emoticons, shortcut phrases.
    auto listOver = [](const std::shared_ptr<Container>& parent, double y, double w, double h,
                       const std::shared_ptr<Container>& items, double row) -> std::shared_ptr<ListWithScrolling> {
        auto sprite = std::dynamic_pointer_cast<rt::vector::Sprite>(items);
        // Without a parent or a Sprite to scroll there is no list, so messageList_, smilesList_
        // and shortCutsList_ may be null and are tested before use.
        if (!parent || !sprite) return nullptr;
        auto list = ListWithScrolling::create(parent, 0, y, w, h);
        list->itemsContainer = sprite;
        list->itemsContainerBounds = rt::Rect(0, 0, w, h);
        list->rowHeight = row;
        list->indicatorWidth = 6;
        list->useScrollBar = false;
        list->isMouseEnabled = true;
        list->initialize();
        return list;
    };
    // The list starts 5 below the chat's top and is 5 shorter, so the bottom edges agree: a chat
    // 300 high gets a list from 5 to 300.
    messageList_ = listOver(chat_, 5, chatWidth_, chatHeight_ - 5, chatContainer_, 20);
    if (smiles_) {
        auto items = made("cl_smilesContainer");
        if (items) pointer(items, true, true);
        smilesList_ = listOver(smiles_, 0, smiles_->width(), chatHeight_, items, 23);
        setUpSmileButtons();
    }
    if (shortCuts_) {
        // This child gives the size of the visible window over the phrases. If it is missing, the
        // list is made with zero width and height.
        auto stretcher = DialogArt::child(shortCuts_, "stratcher");
        shortCutsList_ =
            listOver(shortCuts_, 10, stretcher ? stretcher->width() : 0, stretcher ? stretcher->height() - 10 : 0,
                     DialogArt::child<Container>(shortCuts_, "container"), SHORT_CUTS_PLACE_HEIGHT);
        if (shortCutsList_) {
            std::weak_ptr<UIContainer> weak = weak_from_this();
            shortCutsList_->onClickHandler = [weak] {
                // The weak pointer has the base type but was taken from this very object, so the
                // static cast back is valid.
                if (auto self = std::static_pointer_cast<ChatDialog>(weak.lock())) self->onShortCutTap();
            };
            auto rows = shortCutsList_->itemsContainer;
            // The container is captured as a raw pointer because a shared one, stored in its own
            // listener, would keep it alive forever. The listener belongs to the container, so the
            // pointer is valid whenever it runs.
            rows->addEventListener(MouseEvent::MOUSE_MOVE, [weak, raw = rows.get()](rt::Event&) {
                auto self = std::static_pointer_cast<ChatDialog>(weak.lock());
                auto* stage = raw->stage();
                if (!self || !stage) return;
                const double y = raw->globalToLocal(rt::Point(stage->mouseX(), stage->mouseY())).y;
                self->highlightShortCut(static_cast<int>(std::floor(y / SHORT_CUTS_PLACE_HEIGHT)));
            });
            rows->addEventListener(MouseEvent::ROLL_OUT, [weak](rt::Event&) {
                // No row has the index -1, so this puts all the phrases back to the plain colour.
                if (auto self = std::static_pointer_cast<ChatDialog>(weak.lock())) self->highlightShortCut(-1);
            });
        }
    }

    loadFontSize();
    setFontColor();

    // Pointer handlers.
    std::weak_ptr<UIContainer> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<ChatDialog>(weak.lock()); };
    if (input_) {
        input_->addEventListener(MouseEvent::MOUSE_DOWN, [self](rt::Event&) {
            if (auto d = self()) d->removePrompt();
        });
        // Used by the field and, on small screens, by its background too, which gives the finger a
        // larger target. The prompt is removed before the length is read, so the caret lands at
        // the end of the player's own text.
        auto focusInput = [self](rt::Event& e) {
            auto d = self();
            if (!d) return;
            DialogArt::show(d->smiles_, false);
            d->removePrompt();
            const int end = d->input_->length();
            d->input_->setSelection(end, end);
            if (auto* stage = d->input_->stage()) stage->setFocus(d->input_.get());
            // Keeps the click from onStageClick, whose endInput would take the focus away again
            // and refill the empty field with the prompt.
            e.stopPropagation();
        };
        input_->addEventListener(MouseEvent::CLICK, focusInput);
        if (Settings::SCREEN_TYPE == "screen_type_small")
            if (auto bg = part("inputBackground")) {
                pointer(bg, true, false);
                bg->addEventListener(MouseEvent::CLICK, focusInput);
            }
    }
    onClick(part("buttonSend"), [self](rt::Event&) {
        if (auto d = self()) {
            d->sendInput();
            DialogArt::show(d->settings_, false);
        }
    });
    onClick(part("buttonShortCuts"), [self](rt::Event& e) {
        if (auto d = self()) d->toggleShortCuts();
        // If this click reached onStageClick, the list just opened would be hidden at once. The
        // emoticon button below stops its click for the same reason.
        e.stopPropagation();
    });
    onClick(part("buttonSmiles"), [self](rt::Event& e) {
        if (auto d = self()) d->toggleSmiles();
        e.stopPropagation();
    });
    // This click is allowed to go on to onStageClick, which closes the emoticons, phrases and user
    // actions and, when it finds settings_ visible, leaves the panel on its present layer.
    onClick(part("buttonChatSettings"), [self](rt::Event&) {
        if (auto d = self()) d->toggleSettings();
    });
    panel->addEventListener(MouseEvent::ROLL_OUT, [self](rt::Event&) {
        if (auto d = self()) {
            DialogArt::show(d->userActions_, false);
            DialogArt::show(d->settings_, false);
        }
    });
    if (engine_) {
        engine_->onGraphicElementClick = [self](rt::Event& e) {
            if (auto d = self()) d->onNickClick(e);
        };
        // Animated graphics play while the pointer is over them and return to frame 1 when it
        // leaves. Clips with a single frame are skipped, as they have nothing to play.
        auto play = [](rt::Event& e, bool over) {
            auto* clip = dynamic_cast<rt::vector::MovieClip*>(e.currentTarget());
            if (!clip || clip->totalFrames() <= 1) return;
            if (over)
                clip->gotoAndPlay(1);
            else
                clip->gotoAndStop(1);
        };
        engine_->onGraphicElementOver = [play](rt::Event& e) { play(e, true); };
        engine_->onGraphicElementOut = [play](rt::Event& e) { play(e, false); };
    }
    const auto& stage = Scene::stage();
    if (stage) {
        // The id and a weak reference to the stage are kept, because dropContent needs both to
        // remove this listener.
        stageClickId_ = stage->addEventListener(MouseEvent::CLICK, [self](rt::Event& e) {
            if (auto d = self()) d->onStageClick(e);
        });
        stageListened_ = stage;
    }
    if (rt::Engine* engine = rt::Engine::current())
        keyUpId_ = engine->stage().addEventListener(
            rt::KeyboardEvent::KEY_UP,
            [self](rt::Event& e) {
                auto d = self();
                auto* key = dynamic_cast<rt::KeyboardEvent*>(&e);
                // Key code 13 is Enter.
                if (!d || !key || key->keyCode() != 13 || !d->input_) return;
                auto* focus = d->input_->stage() ? d->input_->stage()->focus() : nullptr;
                // The listener sits on the engine's stage and hears keys meant for other fields,
                // so Enter sends a message only while this input has the focus.
                if (focus != d->input_.get()) return;
                d->sendInput();
                d->input_->stage()->setFocus(nullptr);
            },
            engine_);

    setRegisteredForStageObject();
    // The earlier listener goes first, otherwise a second initialize would have each message added
    // twice.
    EventDispatcherFW::stopListening(FwEventType::ADD_MESSAGE_TO_CHAT, messagesToken_);
    messagesToken_ = EventDispatcherFW::addEventListener(FwEventType::ADD_MESSAGE_TO_CHAT, [self](const FwEvent& e) {
        if (auto d = self()) d->addMessages(e.data);
    });
}

// Builds the settings overlay, where the block list and the font-size selector share one place:
// each of their buttons hides one and shows the other. Child names are looked up exactly as
// written, odd spellings included.
void ChatDialog::setUpSettings() {
    auto panel = std::dynamic_pointer_cast<Container>(MC.list);
    settings_ = made("cl_popupSettingsChat");
    if (!settings_ || !panel) return;
    pointer(settings_, true, true);
    panel->addChild(settings_);
    auto blockList = DialogArt::child<Container>(settings_, "BlockList");
    if (auto empty = DialogArt::child<rt::vector::TextField>(blockList, "emptyBlacklist"))
        empty->setText(Locale::T("emptyBlacklist"));
    blackList_ = std::make_unique<ChatBlackList>();
    if (blockList) {
        pointer(blockList, true, true);
        blackList_->init(blockList);
    }
    std::weak_ptr<UIContainer> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<ChatDialog>(weak.lock()); };
    auto selector = DialogArt::child<Container>(settings_, "FontSizeSelector");
    onClick(DialogArt::child(settings_, "SupportButton"), [self](rt::Event&) {
        EventDispatcherFW::dispatchEventWith(FwEventType::MAIN_APP_SHOW_SUPPORT);
        if (auto d = self()) d->moveToDefault();
    });
    onClick(DialogArt::child(settings_, "BlockListButton"), [self](rt::Event&) {
        auto d = self();
        if (!d) return;
        DialogArt::show(DialogArt::child(d->settings_, "FontSizeSelector"), false);
        if (d->blackList_) d->blackList_->show();
        // The reply may arrive after the panel has gone, so the callback gets its own weak pointer
        // and locks it again.
        std::weak_ptr<UIContainer> again = d->weak_from_this();
        ChatManager::getIgnoredUsers(idExternalForBlockReport, [again](const rt::Value& answer) {
            auto dialog = std::static_pointer_cast<ChatDialog>(again.lock());
            if (!dialog || answer.isNil()) return;
            // The answer is either JSON text, which has to be parsed, or a value that is ready to
            // use. Nil and empty text leave the list as it is.
            if (answer.isString()) {
                if (answer.asString().empty()) return;
                dialog->showBlackList(JsonUtil::parse(answer.asString()));
            } else {
                dialog->showBlackList(answer);
            }
        });
    });
    onClick(DialogArt::child(settings_, "FontSizeButton"), [self](rt::Event&) {
        auto d = self();
        if (!d) return;
        if (d->blackList_) d->blackList_->hide();
        DialogArt::show(DialogArt::child(d->settings_, "FontSizeSelector"), true);
    });
    if (selector) {
        pointer(selector, true, true);
        onClick(selector->getChildByName("NormalTextButton"), [self](rt::Event&) {
            if (auto d = self()) d->chooseFontSize(1);
        });
        onClick(selector->getChildByName("SmallTextButtton"), [self](rt::Event&) {
            if (auto d = self()) d->chooseFontSize(0);
        });
    }
}

// Builds the small menu that onNickClick opens beside a message. It starts hidden, and so do the
// three block buttons.
void ChatDialog::setUpUserActions() {
    auto panel = std::dynamic_pointer_cast<Container>(MC.list);
    userActions_ = made("cl_PanelUserActions");
    if (!userActions_ || !panel) return;
    pointer(userActions_, true, true);
    userActions_->setX((chat_ ? chat_->x() : 0) + 50);
    panel->addChild(userActions_);
    userActions_->setVisible(false);
    for (const char* name : {"buttonUserActionsBlockHour", "buttonUserActionsBlockDay", "buttonUserActionsBlockMonth"})
        DialogArt::show(DialogArt::child(userActions_, name), false);
    // The captions ignore the pointer, so they do not catch clicks meant for the buttons.
    for (const char* name : {"PAGE", "IGNORE", "REPORT"}) pointer(DialogArt::child(userActions_, name), false, false);
    // The actions read the static ids when clicked, not when built, so one menu serves whichever
    // nick was clicked last.
    onClick(DialogArt::child(userActions_, "buttonMovePageUser"), [](rt::Event&) {
        if (auto profile = Profile::getInstance()) profile->clickUserPhotoHolder(rt::Value(idExternalForBlockReport));
    });
    pointer(DialogArt::child(userActions_, "buttonMovePageUser_gray"), false, false);
    onClick(DialogArt::child(userActions_, "buttonUserActionsIgnore"),
            [](rt::Event&) { ChatManager::ignoreUser(idExternalForBlockReport); });
    onClick(DialogArt::child(userActions_, "buttonUserActionsReport"), [](rt::Event&) {
        // The confirmation is shown when the reply comes, whatever the reply holds.
        ChatManager::reportUser(idExternalForBlockReport, idExternalForBlockReportMessageId,
                                [](const rt::Value&) { Message::showMessage(Locale::T("chatReportedMessage")); });
    });
}

void ChatDialog::setUpSmileButtons() {
    if (!smilesList_) return;
    auto items = smilesList_->itemsContainer;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // Buttons are found by the name each dictionary entry gives. An entry without matching art is
    // skipped and can still be typed as text.
    for (const auto& [code, smile] : dictionary_) {
        auto button = items->getChildByName(smile.name);
        if (!button) continue;
        if (auto* s = dynamic_cast<rt::vector::Sprite*>(button.get())) {
            s->setButtonMode(true);
            s->setUseHandCursor(true);
        }
        pointer(button, true, false);
        // Held weakly, because a button that owned itself through its own listeners would never be
        // freed.
        std::weak_ptr<DisplayObject> weakButton = button;
        button->addEventListener(MouseEvent::MOUSE_OVER, [weakButton](rt::Event&) {
            if (auto b = weakButton.lock()) rt::tween::Tweens::to(b, 0, rt::tween::TweenVars().brightness(1.5));
        });
        button->addEventListener(MouseEvent::MOUSE_OUT, [weakButton](rt::Event&) {
            if (auto b = weakButton.lock()) rt::tween::Tweens::to(b, 0, rt::tween::TweenVars().brightness(1));
        });
        // The code is copied by an init-capture, since C++17 does not let a lambda capture a
        // structured binding by its plain name.
        button->addEventListener(MouseEvent::CLICK, [weak, code = code](rt::Event& e) {
            if (auto self = std::static_pointer_cast<ChatDialog>(weak.lock())) self->onSmileClick(code);
            e.stopPropagation();
        });
    }
}

// Signs in to the chat with the name known so far: "Guest" on mobile, otherwise the first name.
// When that is empty, the sign-in waits for the user data to load.
void ChatDialog::setRegisteredForStageObject() {
    User& user = Framework::user();
    if (Settings::MOBILE) return ChatManager::auth("Guest");
    if (!user.firstName().empty()) return ChatManager::auth(user.firstName());
    // Until the profile is known; one listener per panel, however often it is built.
    if (userDataToken_) return;
    userDataToken_ =
        EventDispatcherFW::addEventListener(SocialNetworkEvents::EXTERNAL_USER_DATA_LOADED,
                                            [](const FwEvent&) { ChatManager::auth(Framework::user().firstName()); });
}

// The server is polled only after a change from hidden to shown, so a repeated show does not start
// the timer again. Visibility is tested once more after the base call, as the base may not have
// shown the panel. A player exactly at the allowed level is let in.
void ChatDialog::show(bool fromPopupManager) {
    const bool wasVisible = isVisible();
    UIContainerDisplayList::show(fromPopupManager);
    if (!isVisible()) return;
    if (!wasVisible && Framework::user().level() >= Settings::CHAT_ALLOWED_FROM_LEVEL())
        ChatManager::startServerRequestsTimer();
    setFontColor();
}

// Hiding a panel that is already hidden ends after the base call, so the timer, the layer and the
// content are left alone.
void ChatDialog::hide(bool fromPopupManager) {
    const bool wasVisible = isVisible();
    UIContainerDisplayList::hide(fromPopupManager);
    if (!wasVisible) return;
    ChatManager::stopServerRequestsTimer();
    moveToDefault();
    dropContent();
}

// Undoes what initialize attached outside the panel, then releases the parts. The tween is stopped
// before userActions_ is reset, because the pointer is needed to find it. Code that runs
// afterwards finds null pointers and must test for them.
void ChatDialog::dropContent() {
    EventDispatcherFW::stopListening(FwEventType::ADD_MESSAGE_TO_CHAT, messagesToken_);
    if (auto stage = stageListened_.lock()) stage->removeEventListener(stageClickId_);
    stageListened_.reset();
    stageClickId_ = 0;
    keyUpId_ = 0;  // owned by the renderer, which goes with the content
    rt::tween::Tweens::killTweensOf(userActions_.get());
    engine_.reset();
    blackList_.reset();
    input_.reset();
    messageList_.reset();
    smilesList_.reset();
    shortCutsList_.reset();
    chat_.reset(), chatContainer_.reset(), settings_.reset(), shortCuts_.reset(), smiles_.reset(), userActions_.reset();
}

void ChatDialog::doCacheAsBitmap() {
    // The clip alone, without the transform-matrix cache of the base.
    if (MC.list) MC.list->setCacheAsBitmap(cacheAsBitmap());
}

// Returns the dialog to the scene and index in its parameters. Without a display list or
// parameters it stays where it is.
void ChatDialog::moveToDefault() {
    auto p = dialogParameters();
    if (dialogList && p) Scene::moveElementToLayer(dialogList, p->scene, p->index);
}

// Adds the nick's text format and vertical shift to each record and passes the batch to the engine
// under the same keys. Messages that come while the panel is hidden or has no engine are dropped
// here.
void ChatDialog::addMessages(const rt::Value& data) {
    if (!isVisible() || !engine_) return;
    // The event's data may be read by other listeners too, so the additions go into a copy.
    const rt::Value copy = ObjectUtils::cloneObject(data);
    const auto* members = copy.members();
    if (!members) return;
    rt::Value records = rt::Value::object();
    rt::Value nickFormat;
    if (auto login = DialogArt::child<rt::vector::TextField>(part("chatFields"), "textDescriptorLogin"))
        nickFormat = ChatEngine::textFormatValue(login->defaultTextFormat());
    for (const auto& [key, record] : *members) {
        // Entries that are not objects carry no message fields and are left out of the batch.
        if (!record.isObject()) continue;
        rt::Value r = record;
        r.set("textDescriptorLoginExtraY", textDescriptorLoginExtraY);
        r.set("nickNameTextFormat", nickFormat);
        records.set(key, r);
    }
    engine_->addMessages(records);
    if (messageList_) {
        // The new height must be set before the jump to the end, or the list would stop at the end
        // of the old content.
        messageList_->updateContainerHeight(chatContainer_ ? chatContainer_->height() : 0);
        messageList_->setMaxPosition();
    }
}

// The prompt replaces the text in the field, so a sent message is not left there to be sent again.
void ChatDialog::sendMessage(const std::string& text) {
    ChatManager::sendMessage(text);
    showPrompt();
}

void ChatDialog::sendInput() {
    if (input_) sendMessage(input_->text());
}

void ChatDialog::showPrompt() {
    if (!input_) return;
    input_->setText(prompt());
    input_->setSelection(0, 0);
}

// The prompt is ordinary text in the field, recognised by comparison with prompt(), so anything
// else the player has typed is kept.
void ChatDialog::removePrompt() {
    if (input_ && input_->text() == prompt()) input_->setText("");
}

// Gives up the keyboard focus. An unfinished message stays in the field, and the prompt returns
// only if the field is empty.
void ChatDialog::endInput() {
    if (!input_) return;
    if (auto* stage = input_->stage()) stage->setFocus(nullptr);
    if (input_->text().empty()) showPrompt();
}

// A click elsewhere on the stage ends typing and brings the message list back in place of the
// overlays. An open settings overlay is not closed here, and while it is visible the panel also
// keeps its layer.
void ChatDialog::onStageClick(rt::Event& e) {
    // The ground of a kinetic list (its mask or its items' backing) keeps the overlays.
    const DisplayObject* target = asObject(e.target());
    // The list is looked for one level above the target, or two levels when the parent is
    // "mainMask". Deeper targets are not recognised as list ground.
    const DisplayObject* up = target ? target->parent() : nullptr;
    if (up && up->name() == "mainMask") up = up->parent();
    if (up && up->name() == "listWithScrolling") return;
    endInput();
    DialogArt::show(smiles_, false);
    DialogArt::show(userActions_, false);
    DialogArt::show(shortCuts_, false);
    DialogArt::show(chat_, true);
    if (!isVisibleObject(settings_)) moveToDefault();
}

void ChatDialog::onNickClick(rt::Event& e) {
    const DisplayObject* target = asObject(e.currentTarget());
    if (!target) return;
    const std::string& name = target->name();
    // The part before "$" must contain "logins%", so clicks on other graphics, such as emoticons,
    // end here and go on to the stage.
    if (name.substr(0, name.find('$')).find("logins%") == std::string::npos) return;
    SoundManager::play(SoundManager::COLLECTION_SOUNDS, "click");
    // "logins%55|ab%812$x" gives the user id "55|ab" and the message id 812. A missing part gives
    // an empty id or 0.
    const auto parts = nameParts(name);
    idExternalForBlockReport = parts.size() > 1 ? parts[1] : "";
    idExternalForBlockReportMessageId = parts.size() > 2 ? std::atof(parts[2].c_str()) : 0;
    // Without this, onStageClick would hide the menu that is about to open. It comes before the
    // test for the player's own id, so a click on one's own nick is used up too but opens nothing.
    e.stopPropagation();
    if (idExternalForBlockReport == Framework::user().externalID()) return;
    if (!userActions_) return;
    const std::string& id = idExternalForBlockReport;
    // What follows the bar is passed as a separate argument: "55|ab" gives "ab", and an id without
    // a bar gives an empty string.
    const size_t bar = id.find('|');
    auto user = SocialNetworkBase::getUser(id, bar == std::string::npos ? "" : id.substr(bar + 1));
    const int state = user ? user->get("publicProfile").toInt() : 0;
    // A profile opens for anyone when its state is 1 and for friends when it is 2. Any other
    // state, or an unknown user, counts as closed.
    const bool open = user && (state == 1 || (state == 2 && Friends::isFriend(id)));
    auto button = DialogArt::child(userActions_, "buttonMovePageUser");
    auto grey = DialogArt::child(userActions_, "buttonMovePageUser_gray");
    // For a closed profile the grey button stands in for the live one. If the art has no grey
    // button, the live one stays visible.
    DialogArt::show(button, open || !grey);
    if (!open && grey) DialogArt::show(button, false);
    DialogArt::show(grey, !open);
    DialogArt::show(DialogArt::child(userActions_, "PAGE"), true);
    // Adding a child that is already in the panel moves it to the top, above the other overlays.
    if (auto panel = std::dynamic_pointer_cast<Container>(MC.list)) panel->addChild(userActions_);
    userActions_->setVisible(true);
    const double x = (chat_ ? chat_->x() : 0) + 50;
    double y = 0;
    if (auto* stage = userActions_->stage(); stage && userActions_->parent())
        y = userActions_->parent()->globalToLocal(rt::Point(stage->mouseX(), stage->mouseY())).y - 30;
    // The menu starts transparent, 10 left of and 10 below its goal, and slides in over half a
    // second. With the chat at x = 20 and the pointer at y = 200 in the panel, it moves from (60,
    // 180) to (70, 170).
    userActions_->setPosition(x - 10, y + 10);
    userActions_->setAlpha(0);
    rt::tween::Tweens::to(userActions_, 0.5,
                          rt::tween::TweenVars().x(x).y(y).alpha(1).withEase(&rt::Easing::easeOutBack));
}

void ChatDialog::highlightShortCut(int row) {
    if (!shortCutsList_) return;
    auto rows = shortCutsList_->itemsContainer;
    // The fields are numbered from 1 and the rows from 0, so row 2 lights "chatShortCutText3".
    for (int n = 1; n <= shortCutsCount_; ++n) {
        auto t = DialogArt::child<rt::vector::TextField>(rows, "chatShortCutText" + std::to_string(n));
        if (!t) continue;
        t->setTextColor(n - 1 == row ? SHORT_CUT_OVER_COLOR : 0);
    }
}

// Works out the phrase from the height of the tap, as the rows take no clicks themselves. If a
// place were 20 high, a tap at y = 45 would give floor(2.25) + 1 = 3. The phrase replaces whatever
// was in the field and is sent at once.
void ChatDialog::onShortCutTap() {
    if (!shortCutsList_ || !input_) return;
    auto rows = shortCutsList_->itemsContainer;
    auto* stage = rows->stage();
    if (!stage) return;
    const double y = rows->globalToLocal(rt::Point(stage->mouseX(), stage->mouseY())).y;
    const int n = static_cast<int>(std::floor(y / SHORT_CUTS_PLACE_HEIGHT)) + 1;
    if (auto t = DialogArt::child<rt::vector::TextField>(rows, "chatShortCutText" + std::to_string(n)))
        input_->setText(t->text());
    sendInput();
}

void ChatDialog::toggleShortCuts() { toggleList(shortCuts_, smiles_); }

void ChatDialog::toggleSmiles() { toggleList(smiles_, shortCuts_); }

// The list and the messages share one place, so the chat is shown exactly when the list is not.
// The second list and the settings close either way.
void ChatDialog::toggleList(const std::shared_ptr<rt::vector::Container>& list,
                            const std::shared_ptr<rt::vector::Container>& other) {
    if (!list) return;
    list->setVisible(!list->visible());
    DialogArt::show(chat_, !list->visible());
    DialogArt::show(other, false);
    DialogArt::show(settings_, false);
}

// Closing also returns the panel to its own layer. Opening starts on the font-size selector,
// whichever of the two views was showing before.
void ChatDialog::toggleSettings() {
    if (!settings_) return;
    if (settings_->visible()) {
        settings_->setVisible(false);
        moveToDefault();
        return;
    }
    // Full size on small mobile screens, half size elsewhere.
    const double scale = Settings::MOBILE && Settings::SCREEN_TYPE == "screen_type_small" ? 1 : 0.5;
    settings_->setScale(scale);
    settings_->setVisible(true);
    if (blackList_) blackList_->hide();
    DialogArt::show(DialogArt::child(settings_, "FontSizeSelector"), true);
}

// The prompt has to go first, or the code would be appended to it and sent along. Text already
// typed is kept: "hi" and the code ":)" are sent together as "hi:)".
void ChatDialog::onSmileClick(const std::string& code) {
    if (!input_) return;
    removePrompt();
    input_->setText(input_->text() + code);
    sendInput();
    DialogArt::show(smiles_, false);
    DialogArt::show(chat_, true);
}

// Picks the period by the button's name and asks for confirmation. A name outside the table does
// nothing. The user id is read from the static when the player confirms, not when the question is
// shown.
void ChatDialog::onBlockUser(const DisplayObject& button) {
    static const struct {
        const char* button;
        const char* token;
        const char* time;
    } kinds[] = {{"buttonUserActionsBlockHour", "chatBlock1Hour", "HOUR"},
                 {"buttonUserActionsBlockDay", "chatBlock1Day", "DAY"},
                 {"buttonUserActionsBlockMonth", "chatBlock1Month", "MONTH"}};
    for (const auto& k : kinds) {
        if (button.name() != k.button) continue;
        const std::string time = k.time;
        Message::showMessageYesNo(Locale::T(k.token), "",
                                  [time] { ChatManager::blockUser(idExternalForBlockReport, time); });
        return;
    }
}

// An id of 1 means the normal size and any other the small one. The choice is applied, kept in the
// user's data and sent to the game, so it also reaches the game when loadFontSize calls this.
void ChatDialog::chooseFontSize(int id) {
    setFontSize(id == 1 ? normalTextSize : smallTextSize);
    DialogArt::show(settings_, false);
    currentFontSizeID = id;
    Framework::user().set("chatFont", id);
    GameApi::callGame(GameApi::GAME__SET_CHAT_FONT, rt::Value::object({{"chatFont", id}}));
}

// Applies the stored choice. A mobile player at level 1 is moved to the normal size, and a stored
// 2 is treated as 1 and saved as 1. Any other value leaves the engine's own size in place and
// saves nothing.
void ChatDialog::loadFontSize() {
    User& user = Framework::user();
    const int stored = user.get("chatFont").toInt();
    if (Settings::MOBILE && user.level() == 1 && stored != 1) return chooseFontSize(1);
    if (stored == 0) return chooseFontSize(0);
    if (stored == 1 || stored == 2) return chooseFontSize(1);
}

// A new size changes the height of the messages, so the list must be told or it would scroll over
// the old range.
void ChatDialog::setFontSize(double size) {
    if (!engine_) return;
    engine_->setFontSize(size);
    if (messageList_) messageList_->updateContainerHeight(chatContainer_ ? chatContainer_->height() : 0);
}

// Takes the colours of messages and nicks from the two hidden fields. Each is handled separately,
// so if one is missing the other still applies.
void ChatDialog::setFontColor() {
    if (!engine_) return;
    auto fields = part("chatFields");
    if (auto common = DialogArt::child<rt::vector::TextField>(fields, "textDescriptorCommon"))
        engine_->setFontColor(common->textColor());
    if (auto login = DialogArt::child<rt::vector::TextField>(fields, "textDescriptorLogin"))
        engine_->setNickNameFontColor(login->textColor());
}

void ChatDialog::showBlackList(const rt::Value& reply) {
    // A late reply can find the content already dropped, and then there is no block list to fill.
    if (blackList_) blackList_->defineIgnoredUsers(reply);
}
