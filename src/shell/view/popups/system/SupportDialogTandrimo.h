#pragma once
// The product's support dialog: two tabs, an inbox of the administration's
// messages (mail entries of type "message": unread first, newest first within
// each group, a read row deletable) and the form (message and e-mail in soft-
// keyboard fields) whose Send posts the report. A failed send keeps the
// texts and enables Send again; a success empties the form and closes. A
// reply after the dialog hid shows its message and touches no look.

#include <memory>
#include <string>

#include "engine/events/EventDispatcherFW.h"
#include "view/popups/system/SupportDialog.h"

class ListWithScrolling;
class MessageObject;
class SoftboardTextfield;

class SupportDialogTandrimo : public SupportDialog {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::SupportDialogTandrimo";
    static constexpr const char* SYMBOL = "Popup_dialog_SupportDialog";
    static constexpr const char* ROW_SYMBOL = "Popup_mc_SupportMessageLine";
    static constexpr const char* READ_ROW_SYMBOL = "Popup_mc_SupportMessageLineReaded";
    static constexpr const char* MESSAGE_TYPE = "message";

    // Outlive a rebuild of the look; each rebuild makes new ones.
    static inline std::shared_ptr<ListWithScrolling> listWithScrolling;
    static inline std::shared_ptr<rt::vector::Container> container;
    static void reset();

    explicit SupportDialogTandrimo(bool flag);
    ~SupportDialogTandrimo() override;

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    void hide(bool fromPopupManager = false) override;
    void closeBtnHandler(rt::Event& e) override;
    void onComplete(const rt::Value& data) override;
    void onError(const rt::Value& e) override;

    void showMessagesList();
    void showSupport();
    // 1: the inbox tab active, 2: the form tab.
    void showFirstPage(int value);
    void updateMessagesList();
    rt::vector::DisplayObjectPtr createLineSprite(const MessageObject& message);
    void onAccept(int32_t id);
    void onIgnore(int32_t id);
    void setUnreadedMessagesCount(int value);
    void onButtonSend();
    void enableBtnSend();
    void disableBtnSend();
    void onClickBtnCopy();

    int _rowHeight = 100;
    int _rowWidth = 700;
    std::string _userMail;
    std::unique_ptr<SoftboardTextfield> _messageTextField;
    std::unique_ptr<SoftboardTextfield> _mailTextField;

    // The text a row and the message page show for an entry.
    static std::string messageText(const MessageObject& message);

private:
    std::shared_ptr<rt::vector::Container> look() const;
    rt::vector::DisplayObjectPtr part(const char* name) const;
    void destroyFields();
    void onClick(const rt::vector::DisplayObjectPtr& o, void (SupportDialogTandrimo::*handler)());
    EventToken messagesToken_;
};
