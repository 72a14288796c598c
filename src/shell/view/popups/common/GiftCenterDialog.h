#pragma once
// The gift center: the accept page lists the waiting mail grouped into rows
// (up to four gifts or help requests of one kind and currency per row), the
// send page sends credits to friends or asks them for credits, and the empty
// state stands in the accept page's place when nothing waits. Collecting
// credits the amounts the server confirmed and sends one gift back to each
// distinct sender still eligible. Rows are deep copies of the mail, so
// nothing written into a row reaches the mail box. The product variant takes
// its place; its differences are a table of sizes and names plus a few
// overrides.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controller/messages/MessageCenter.h"
#include "engine/display/PopupDisplayList.h"
#include "engine/events/EventDispatcher.h"
#include "rt/core/Value.h"

class ListWithScrolling;

class GiftCenterDialog : public PopupDisplayList {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::GiftCenterDialog";
    static constexpr const char* SYMBOL = "Popup_dialog_GiftCenterDialog";
    static constexpr const char* SEND_GIFT = "SendGift";
    static constexpr const char* COLLECT_GIFT = "CollectGift";
    static constexpr int TYPE_GIFT = 0;
    static constexpr int TYPE_HELP = 1;
    static constexpr int TYPE_OTHER = 2;
    static constexpr int GROUP_LIMIT = 4;

    // What the product variant changes.
    struct Params {
        double listWidth = 868, listHeight = 480;
        double rowHeight = 125;
        double leftMargin = 10;
        const char* acceptLit = "acceptText1";
        const char* acceptDark = "acceptText2";
        const char* sendLit = "sendText1";
        const char* sendDark = "sendText2";
        std::vector<const char*> acceptLabels = {"txtBtnAccept1", "txtBtnAccept2"};
        // Avatars of a several-messages row: width (height in proportion) and gap.
        double avatarWidth = 130, avatarGap = 10;
        // Where the first avatar stands in the row.
        double avatarsX = 240, avatarsY = 96;
        // Shift of the accept button when the ignore button is hidden; < 0: the ignore button's width.
        double ignoreShift = -1;
        bool shiftPicture = true;
        double rowScale = 0.5;
        bool giftPicture = true;
    };

    static std::shared_ptr<GiftCenterDialog> getInstance();
    using UIContainer::getInstance;
    // The one gift center on that tab.
    static void open(const std::string& tab);
    // The same for chosen receivers; `onSent` runs once the gift went.
    static void openFor(const rt::Value& receivers, std::function<void()> onSent, const std::string& tab);

    explicit GiftCenterDialog(bool flag, std::string qualifiedName = QUALIFIED_NAME);
    ~GiftCenterDialog() override;

    std::string MOVIE_LIB_NAME() const override { return "Popup"; }
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    void hide(bool fromPopupManager = false) override;
    void onShowFunction() override;

    // A guest opens only the accept page, and only while something waits;
    // anything else asks a guest to connect first.
    void openTab(const std::string& tabName = SEND_GIFT);
    // The next send or help request of the send page goes to these players.
    void setReceivers(const rt::Value& receivers);
    const rt::Value& receivers() const { return _receivers; }
    void updateGiftList();
    void updateGiftCounter();
    void updateCollectGiftDialog(bool rebuild);
    void updateSendGiftDialog();

    // The rows the mail box gives now, in order (groups and single messages).
    static std::vector<rt::Value> sortMessages();

    std::string currentTab = SEND_GIFT;
    std::string giftCurrency = "credits";
    std::string helpCurrency = "credits";
    MessageCenter::Callback sendGiftCallback;
    MessageCenter::Callback sendHelpCallback;

    virtual const Params& params() const;
    std::shared_ptr<rt::vector::Container> view() const;
    rt::vector::DisplayObjectPtr part(const std::string& name) const;
    // The rows on the accept page, in order.
    std::vector<rt::vector::DisplayObjectPtr> rows() const;
    std::shared_ptr<ListWithScrolling> list() const { return list_; }

    virtual void disableTextFields();
    // True: the accept tab lit; false: the send tab.
    virtual void showVisibleLight(bool value = true);
    virtual void prepareDialogView(int linesCounter);
    virtual void setLineMessageData(const rt::Value& group, int index);
    virtual rt::vector::DisplayObjectPtr createLineSprite(const rt::Value& group);
    virtual void onClickBtnSendGift();

    void onAccept(const std::string& rowName);
    void onCollect(const std::string& rowName);
    void onIgnore(const std::string& rowName);
    void onClickBtnSend();
    void requestHelp(const std::string& currency);

protected:
    void playClick() const;
    void wire(const rt::vector::DisplayObjectPtr& o, void (GiftCenterDialog::*handler)());

private:
    // A guest is sent to the connect prompt (true); a player of the network goes on.
    static bool guestMustConnect();
    // The chosen receivers are taken (and cleared): none opens the friends to pick from, else they are sent to.
    void sendToReceivers(const std::function<void()>& pickFriends, const std::function<void(const rt::Value&)>& send);
    void fillSeveral(const rt::vector::DisplayObjectPtr& row, const rt::Value& group);
    void fillOne(const rt::vector::DisplayObjectPtr& row, const rt::Value& group);
    void wireRow(const rt::vector::DisplayObjectPtr& row, const rt::Value& group);
    bool helpPossible(const MessageObject& message) const;

    rt::Value _receivers = rt::Value::array();
    std::shared_ptr<ListWithScrolling> list_;
    std::shared_ptr<rt::vector::Container> container_;
    EventToken messagesToken_;
};
