#pragma once
// The one message box of the program: a text with OK (`showMessage`) or a
// question with Yes and No (`showMessageYesNo`), each with optional callbacks.
// A new message replaces the one on screen in place; its callbacks replace
// the earlier ones, which never run. It sits on "OVERALL" above everything,
// is never queued, casts nothing and has no show or hide effect.
//
// Answering runs the answer's callback and then hides the box, unless the
// callback showed a message of its own: that one stays on screen.

#include <functional>
#include <memory>
#include <string>

#include "engine/display/PopupDisplayList.h"

class Message : public PopupDisplayList {
public:
    using Callback = std::function<void()>;
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::Message";
    static constexpr const char* SIMPLE = "messageSimple";
    static constexpr const char* YES_NO = "messageYesNo";

    // The box (its product variant when registered), made on first use.
    static std::shared_ptr<Message> getInstance();
    using UIContainer::getInstance;
    static void showMessage(const std::string& message, const std::string& title = "", Callback yes = nullptr,
                            Callback no = nullptr, const std::string& okLabel = "ok");
    static void showMessageYesNo(const std::string& message, const std::string& title = "", Callback yes = nullptr,
                                 Callback no = nullptr, bool flagSystemDialog = true, const std::string& yesLabel = "",
                                 const std::string& noLabel = "");
    // The message of a failed load, for a popup that could not be shown
    // (never for the box itself, which has no other way to speak).
    static void showLoadFailed(const std::string& popup);
    // True while the connection is up; else says that it is not.
    static bool onlineOrSay();
    static void showMessageSpecial(const std::string& message, const std::string& title = "", Callback yes = nullptr,
                                   Callback no = nullptr, bool flagSystemDialog = true,
                                   const std::string& yesLabel = "", const std::string& noLabel = "");

    explicit Message(bool flag, std::string qualifiedName = QUALIFIED_NAME);

    std::string MOVIE_LIB_NAME() const override { return "Messages"; }
    void show(bool fromPopupManager = false) override;
    void onHide(bool fromPopupManager = false) override;
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;

    // The answers, as the buttons give them.
    void answerYes();
    void answerNo();
    bool hasCallbacks() const { return static_cast<bool>(yes_) || static_cast<bool>(no_); }

    // Parts of the artwork (null when absent).
    std::shared_ptr<rt::vector::Container> form(const std::string& name) const;
    rt::vector::DisplayObjectPtr part(const std::string& formName, const std::string& name) const;

protected:
    void doShowMessage(const std::string& message, const std::string& title, Callback yes, Callback no,
                       const std::string& okLabel);
    void doShowMessageYesNo(const std::string& message, const std::string& title, Callback yes, Callback no,
                            bool flagSystemDialog, const std::string& yesLabel, const std::string& noLabel);
    // Steps the product variant does its own way.
    virtual void revealSimpleForm();
    virtual void beginYesNo(bool flagSystemDialog) { (void)flagSystemDialog; }
    virtual void revealYesNoForm(bool flagSystemDialog);
    void showColourButtons(bool flagSystemDialog);
    void hideForms();
    void setText(const std::string& formName, const std::string& name, const rt::Value& text);

private:
    // The look, built now when its class is loaded, else fetched; false while it is not there.
    bool buildLook();
    void answer(bool yes);
    Callback yes_, no_;
    unsigned serial_ = 0;            // one per message shown
    std::function<void()> pending_;  // the message asked for while the artwork was on its way
};
