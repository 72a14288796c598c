/*
 * Presents support as two tabs, an inbox of support messages and a form for writing a new one.
 * Initialization wires the artwork and builds the list and the text fields, and each show then
 * picks the tab by whether the message center holds any messages of this type. The list is rebuilt
 * from the message center whenever its page opens, so actions on a row change the center rather
 * than the drawn rows. Sending goes through the base class, whose reply handlers are extended here
 * to restore the button and close the form.
 */
#include "view/popups/system/SupportDialogTandrimo.h"

#include <algorithm>
#include <vector>

#include "Framework.h"
#include "controller/messages/MessageCenter.h"
#include "controller/messages/MessageObject.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/display/UIContainerData.h"
#include "engine/effects/ListWithScrolling.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/MouseManager.h"
#include "engine/managers/ResourceManager.h"
#include "engine/text/SoftboardTextfield.h"
#include "engine/user/User.h"
#include "engine/utils/GraphicUtils.h"
#include "engine/utils/StringUtils.h"
#include "rt/core/StaticState.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"
#include "view/popups/common/InformationPopup.h"

// The product's variant joins the class list here; ProductVariants chooses it.
static const LibraryClass::Join joinClass{SupportDialogTandrimo::QUALIFIED_NAME,
                                          &UIContainer::make<SupportDialogTandrimo>};

namespace {
// Registers the reset of the static list and container, which do not belong to a single dialog
// instance.
const rt::StaticState::Join joinReset{"SupportDialogTandrimo", &SupportDialogTandrimo::reset};

using rt::vector::Container;
using rt::vector::DisplayObjectPtr;

// Enabled: tappable and unfiltered; disabled: not tappable and greyed.

void asButton(const DisplayObjectPtr& o) {
    if (auto* s = dynamic_cast<rt::vector::Sprite*>(o.get())) s->setButtonMode(true);
    MouseManager::addDefaultMouseListenersForButton(o, {rt::vector::MouseEvent::CLICK});
}

// Collects the support messages in display order from the center's list, passing over null entries
// and other types.
std::vector<MessageCenter::MessagePtr> inbox() {
    std::vector<MessageCenter::MessagePtr> out;
    for (const auto& m : MessageCenter::list())
        if (m && m->type() == SupportDialogTandrimo::MESSAGE_TYPE) out.push_back(m);
    // Unread messages come first, and within each group the newest. Unread ones added at 10 and 30
    // and a read one added at 50 are listed as 30, 10, 50; the stable sort keeps the center's
    // order for equal times.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        if (a->readed() != b->readed()) return a->readed() < b->readed();
        return a->added() > b->added();
    });
    return out;
}
}  // namespace

void SupportDialogTandrimo::reset() {
    listWithScrolling.reset();
    container.reset();
}

SupportDialogTandrimo::SupportDialogTandrimo(bool flag) : SupportDialog(flag, QUALIFIED_NAME) {
    sourceClasses = {SYMBOL, ROW_SYMBOL, READ_ROW_SYMBOL};
}

// The listener registered in initialize lasts across hides and ends here.
SupportDialogTandrimo::~SupportDialogTandrimo() {
    EventDispatcherFW::stopListening(FwEventType::MESSAGES_UPDATED, messagesToken_);
}

std::shared_ptr<Container> SupportDialogTandrimo::look() const { return std::dynamic_pointer_cast<Container>(MC.list); }

DisplayObjectPtr SupportDialogTandrimo::part(const char* name) const { return DialogArt::child(look(), name); }

// A custom message carries its finished text in the "message" token; other codes name a translated
// template whose tokens are filled in.
std::string SupportDialogTandrimo::messageText(const MessageObject& message) {
    if (message.code() == "message_custom") return message.tokensValues().get("message").toString();
    return Locale::replaceTokens(Locale::T(message.tokenId()), message.tokensValues());
}

// Makes the artwork a button and calls the given method on a tap. A missing part is ignored, and
// the weak reference lets the artwork outlive the dialog without the tap reaching a dead object.
void SupportDialogTandrimo::onClick(const DisplayObjectPtr& o, void (SupportDialogTandrimo::*handler)()) {
    if (!o) return;
    asButton(o);
    std::weak_ptr<UIContainer> weak = weak_from_this();
    o->addEventListener(rt::vector::MouseEvent::CLICK, [weak, handler](rt::Event&) {
        if (auto self = std::static_pointer_cast<SupportDialogTandrimo>(weak.lock())) ((*self).*handler)();
    });
}

void SupportDialogTandrimo::initialize(const DisplayObjectPtr& mc, const std::shared_ptr<Container>& customSprite) {
    SupportDialog::initialize(mc, customSprite);
    auto l = look();
    if (!l) return;

    // A fresh container is made for each artwork; the list built for the former one is detached
    // and dropped before a new one is created.
    container = std::make_shared<rt::vector::Sprite>();
    if (listWithScrolling) listWithScrolling->removeFromParent();
    listWithScrolling.reset();
    // Rows are drawn at half scale, so the symbol's size is halved before the spacing is added. A
    // symbol 151 high gives 79.5, cut to 79, and the list then shows four rows in 316. If the
    // symbol cannot be found, the previous sizes stay.
    if (auto probe = ResourceManager::getInstance().getSourceByClass("mc_SupportMessageLineReaded", MOVIE_LIB_NAME())) {
        _rowHeight = static_cast<int>(probe->height() / 2 + 4);
        _rowWidth = static_cast<int>(probe->width() / 2 + 10);
    }
    if (auto area = std::dynamic_pointer_cast<Container>(part("MessagesList"))) {
        listWithScrolling = ListWithScrolling::create(area, 0, 0, _rowWidth, 4.0 * _rowHeight);
        listWithScrolling->rowHeight = _rowHeight;
        listWithScrolling->isMouseEnabled = true;
        listWithScrolling->useScrollBar = false;
        listWithScrolling->initialize();
        listWithScrolling->itemsContainer->addChild(container);
    }

    for (const char* tab : {"btnPage1", "btnPage2"}) {
        auto b = part(tab);
        // The tab's children let taps through, so the tap lands on the tab that has the listener.
        if (auto* c = dynamic_cast<Container*>(b.get()))
            for (const auto& child : c->children()) DialogArt::setMouse(child, false);
    }
    for (const char* label : {"txtUserID"}) DialogArt::setMouse(part(label), false);
    // Every page starts hidden; show then opens the one that applies.
    for (const char* page : {"NoMessages", "MessagesList", "Message", "Support"}) DialogArt::show(part(page), false);
    DialogArt::setMouse(DialogArt::child(part("Support"), "txtSend1"), false);
    DialogArt::setMouse(DialogArt::child(part("Support"), "txtSend2"), false);
    DialogArt::setMouse(DialogArt::child(DialogArt::child(part("Message"), "btnBack"), "txtBack1"), false);
    DialogArt::setMouse(DialogArt::child(DialogArt::child(part("Message"), "btnBack"), "txtBack2"), false);
    DialogArt::setMouse(part("mcBackCounter"), false);
    setUnreadedMessagesCount(0);

    // The former input fields are destroyed before new ones are built on the artwork's text
    // fields.
    destroyFields();
    auto form = part("Support");
    if (auto donor = std::dynamic_pointer_cast<rt::vector::TextField>(DialogArt::child(form, "message"))) {
        donor->setText("");
        _messageTextField = std::make_unique<SoftboardTextfield>(donor, SoftboardTextfield::SOFT_KEYBOARD_TYPE_DEFAULT,
                                                                 SoftboardTextfield::RETURN_KEY_LABEL_NEXT);
        _messageTextField->setText("");
    }
    if (auto donor = std::dynamic_pointer_cast<rt::vector::TextField>(DialogArt::child(form, "mail"))) {
        donor->setText("");
        _mailTextField = std::make_unique<SoftboardTextfield>(donor, SoftboardTextfield::SOFT_KEYBOARD_TYPE_EMAIL,
                                                              SoftboardTextfield::RETURN_KEY_LABEL_GO, false);
        _mailTextField->setText(_userMail);
    }

    onClick(part("btnPage1"), &SupportDialogTandrimo::showMessagesList);
    onClick(part("btnPage2"), &SupportDialogTandrimo::showSupport);
    onClick(DialogArt::child(part("Message"), "btnBack"), &SupportDialogTandrimo::showMessagesList);
    onClick(DialogArt::child(form, "btnSend"), &SupportDialogTandrimo::onButtonSend);
    onClick(part("btnCopy"), &SupportDialogTandrimo::onClickBtnCopy);

    DialogArt::applyText(part("txtUserID"), Locale::T("txtUserID") + " " + Framework::user().externalIDClean(), false);

    // Initialization can run again with new artwork, and the token check keeps it from registering
    // a second listener. The callback updates the badge only while the dialog exists and has
    // artwork.
    if (!messagesToken_) {
        std::weak_ptr<UIContainer> weak = weak_from_this();
        messagesToken_ = EventDispatcherFW::addEventListener(FwEventType::MESSAGES_UPDATED, [weak](const FwEvent&) {
            auto self = std::static_pointer_cast<SupportDialogTandrimo>(weak.lock());
            if (self && self->look()) self->setUnreadedMessagesCount(MessageCenter::getUnreadedCounter(MESSAGE_TYPE));
        });
    }
}

// Each field is told to destroy itself before its owner is released. Calling this with no fields
// does nothing, so both initialize and hide may call it.
void SupportDialogTandrimo::destroyFields() {
    if (_messageTextField) _messageTextField->destroy();
    if (_mailTextField) _mailTextField->destroy();
    _messageTextField.reset();
    _mailTextField.reset();
}

void SupportDialogTandrimo::show(bool fromPopupManager) {
    // Decided anew at every show from the data of that opening, before anything can be sent.
    fromRateUsPromo = dataHasRate();
    SupportDialog::show(fromPopupManager);
    if (!look()) return;
    // A report sent on the rating path gets no reply handling that would enable the button again,
    // so each show does it.
    enableBtnSend();
    if (MessageCenter::getCounter(MESSAGE_TYPE) > 0)
        showMessagesList();
    else
        showSupport();
}

void SupportDialogTandrimo::hide(bool fromPopupManager) {
    // Code that uses the fields tests them first, since they are gone from here until initialize
    // builds them again.
    destroyFields();
    SupportDialog::hide(fromPopupManager);
    fromRateUsPromo = false;
    // Dropping the data along with the flag keeps an old vote from putting the next opening on the
    // rating path.
    dialogData.reset();
}

void SupportDialogTandrimo::closeBtnHandler(rt::Event& e) {
    // Leaving without writing still reports the vote. It must be sent before the base handler
    // runs, because hide clears both the flag and the data that send reads.
    if (fromRateUsPromo) send("from RateUsPromo: click exit", "");
    SupportDialog::closeBtnHandler(e);
}

// Switches the tabs' look, with 1 for messages and 2 for support. An active tab shows its light
// part and captions 1 and 2, an inactive one its dark part and caption 3. The input fields are
// switched here as well, so that they appear only with the form.
void SupportDialogTandrimo::showFirstPage(int value) {
    auto tabLook = [this](const char* tab, const char* prefix, bool active) {
        auto b = part(tab);
        DialogArt::show(DialogArt::child(b, "light"), active);
        DialogArt::show(DialogArt::child(b, "dark"), !active);
        const std::string p = prefix;
        DialogArt::show(DialogArt::child(b, (p + "1").c_str()), active);
        DialogArt::show(DialogArt::child(b, (p + "2").c_str()), active);
        DialogArt::show(DialogArt::child(b, (p + "3").c_str()), !active);
    };
    tabLook("btnPage1", "txtMessages", value == 1);
    tabLook("btnPage2", "txtSupport", value == 2);
    if (_messageTextField) _messageTextField->setVisible(value == 2);
    if (_mailTextField) _mailTextField->setVisible(value == 2);
}

void SupportDialogTandrimo::showSupport() {
    if (!look()) return;
    showFirstPage(2);
    for (const char* page : {"NoMessages", "MessagesList", "Message"}) DialogArt::show(part(page), false);
    DialogArt::show(part("Support"), true);
}

// Also serves as the way back from an opened message and as the refresh after a removal, so it
// counts and reads the inbox anew each time.
void SupportDialogTandrimo::showMessagesList() {
    if (!look()) return;
    showFirstPage(1);
    DialogArt::show(part("Message"), false);
    DialogArt::show(part("Support"), false);
    const bool any = MessageCenter::getCounter(MESSAGE_TYPE) > 0;
    if (any) updateMessagesList();
    DialogArt::show(part("MessagesList"), any);
    DialogArt::show(part("NoMessages"), !any);
    setUnreadedMessagesCount(MessageCenter::getUnreadedCounter(MESSAGE_TYPE));
}

void SupportDialogTandrimo::updateMessagesList() {
    if (!container) return;
    // The old rows are removed first, otherwise each opening of the page would add the messages
    // again.
    container->removeChildren();
    if (listWithScrolling) listWithScrolling->clearContainerGraphics();
    const auto rows = inbox();
    for (size_t i = 0; i < rows.size(); ++i) {
        auto row = createLineSprite(*rows[i]);
        if (!row) continue;
        // Places follow the index: with a row height of 80, the rows stand at y 10, 90 and 170. A
        // row whose symbol is missing leaves its place empty, and the total height below still
        // counts it.
        row->setPosition(10, static_cast<double>(i) * _rowHeight + 10);
        row->setCacheAsBitmap(true);
        container->addChild(row);
    }
    if (listWithScrolling) listWithScrolling->updateContainerHeight(static_cast<double>(rows.size()) * _rowHeight);
}

DisplayObjectPtr SupportDialogTandrimo::createLineSprite(const MessageObject& message) {
    const bool read = message.readed() == 1;
    auto row = ResourceManager::getInstance().getSourceByClass(
        read ? "mc_SupportMessageLineReaded" : "mc_SupportMessageLine", MOVIE_LIB_NAME());
    if (!row) return nullptr;
    // The library hands its symbols out inert; a row's buttons take taps.
    if (auto* c = dynamic_cast<Container*>(row.get())) {
        c->setMouseEnabled(true);
        c->setMouseChildren(true);
    }
    // This half scale must match the halving of the row sizes in initialize, or the rows would
    // overlap or drift apart.
    row->setScaleX(0.5);
    row->setScaleY(0.5);
    row->setName(std::to_string(message.id()));
    DialogArt::applyText(DialogArt::child(row, "txtMessage"), messageText(message), false);
    DialogArt::setMouse(DialogArt::child(row, "txtMessage"), false);
    auto accept = DialogArt::child(row, "btnAccept");
    for (const char* label : {"txtBtnAccept1", "txtBtnAccept2"}) {
        DialogArt::applyText(DialogArt::child(accept, label), Locale::T("messageBtnTextRead"), false);
        DialogArt::setMouse(DialogArt::child(accept, label), false);
    }
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // The handlers keep the id instead of the message, so a tap looks up the current state and
    // copes with a message that has since been removed.
    const int32_t id = message.id();
    if (accept) {
        asButton(accept);
        accept->addEventListener(rt::vector::MouseEvent::CLICK, [weak, id](rt::Event&) {
            if (auto self = std::static_pointer_cast<SupportDialogTandrimo>(weak.lock())) self->onAccept(id);
        });
    }
    if (auto ignore = DialogArt::child(row, "btnIgnore")) {
        // Only a message already read can be removed; on an unread row the button is greyed and
        // its children take no taps.
        if (read) {
            asButton(ignore);
            ignore->addEventListener(rt::vector::MouseEvent::CLICK, [weak, id](rt::Event&) {
                if (auto self = std::static_pointer_cast<SupportDialogTandrimo>(weak.lock())) self->onIgnore(id);
            });
        } else {
            DialogArt::setEnabled(ignore, false);
            if (auto* c = dynamic_cast<Container*>(ignore.get())) c->setMouseChildren(false);
        }
    }
    return row;
}

// Opens one message in place of the list and marks it read. An id the center no longer knows
// leaves the page as it was.
void SupportDialogTandrimo::onAccept(int32_t id) {
    MessageCenter::MessagePtr message = MessageCenter::getMessage(id);
    if (!message || !look()) return;
    for (const char* page : {"NoMessages", "MessagesList", "Support"}) DialogArt::show(part(page), false);
    auto page = part("Message");
    DialogArt::show(page, true);
    DialogArt::applyText(DialogArt::child(page, "txtBody"), messageText(*message), false);
    DialogArt::applyText(DialogArt::child(page, "txtDate"), StringUtils::getDateTimeString(message->added()), false);
    MessageCenter::readMessage(id);
    // Sets the flag by which inbox sorts and createLineSprite picks the artwork. The drawn list is
    // not touched; the back button rebuilds it, and the message then stands among the read ones.
    message->readed(1);
}

void SupportDialogTandrimo::onIgnore(int32_t id) {
    // The message is taken out locally and the list redrawn before the request is made, so the row
    // disappears without waiting for the answer.
    MessageCenter::removeMessage(id);
    showMessagesList();
    std::weak_ptr<UIContainer> weak = weak_from_this();
    MessageCenter::ignoreMessage(id, [weak](const rt::Value&) {
        // Sent even when the dialog is gone, since others may listen for the change; only the
        // badge update below needs the dialog.
        EventDispatcherFW::dispatchEventWith(FwEventType::MESSAGES_UPDATED);
        auto self = std::static_pointer_cast<SupportDialogTandrimo>(weak.lock());
        if (self && self->look()) self->setUnreadedMessagesCount(MessageCenter::getUnreadedCounter(MESSAGE_TYPE));
    });
}

// The number is written even when it is zero, but the badge is visible only above zero.
void SupportDialogTandrimo::setUnreadedMessagesCount(int value) {
    auto badge = part("mcBackCounter");
    if (!badge) return;
    DialogArt::applyText(DialogArt::child(badge, "txtCountGift"), std::to_string(value), false);
    badge->setVisible(value > 0);
}

void SupportDialogTandrimo::onButtonSend() {
    const std::string message = _messageTextField ? _messageTextField->text() : "";
    // An empty text is refused before the button is disabled, so the player can go on writing. The
    // email may be empty, and a text of spaces passes.
    if (message.empty()) {
        InformationPopup::getInstance()->showInformationPopup(Locale::T("didAttachMessage"));
        return;
    }
    // Must come before send: offline the answer arrives during that call and onError enables the
    // button again, so disabling it afterwards would leave it greyed.
    disableBtnSend();
    send(message, _mailTextField ? _mailTextField->text() : "");
}

void SupportDialogTandrimo::enableBtnSend() {
    DialogArt::setEnabled(DialogArt::child(part("Support"), "btnSend"), true);
}
void SupportDialogTandrimo::disableBtnSend() {
    DialogArt::setEnabled(DialogArt::child(part("Support"), "btnSend"), false);
}

void SupportDialogTandrimo::onClickBtnCopy() {
    StringUtils::copyTextToClipboard(Framework::user().externalIDClean());
    InformationPopup::getInstance()->showInformationPopup(Locale::T("yourIdCopiedToClipboard"));
}

// The base method judges the reply first and, on a failure, has already run onError by the time it
// returns.
void SupportDialogTandrimo::onComplete(const rt::Value& data) {
    SupportDialog::onComplete(data);
    if (!look()) return;
    enableBtnSend();
    // After a failure the dialog stays open with both texts kept, so the player can send them
    // again.
    if (lastReplyFailed) return;
    if (_messageTextField) _messageTextField->setText("");
    if (_mailTextField) _mailTextField->setText("");
    hide();
}

void SupportDialogTandrimo::onError(const rt::Value& e) {
    SupportDialog::onError(e);
    // Reached from a transport error or from the base class's onComplete; in the second case the
    // button is enabled twice, which changes nothing.
    if (look()) enableBtnSend();
}
