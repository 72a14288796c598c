#pragma once
// The support channel's base: the report around the player's two texts
// (SupportReport), its post as "helpscout" and the handling of the reply.
// Opened with dialog data whose object carries "rate", the dialog is on the
// rating path: the report carries the vote and no reply is handled. The
// product variant adds the inbox and the form and takes this class's place.

#include <memory>
#include <string>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"
#include "rt/core/Value.h"

class SupportDialog : public DialogOf<SupportDialog, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::SupportDialog";
    static constexpr const char* LIBRARY = "Popup";

    explicit SupportDialog(bool flag, std::string qualifiedName = QUALIFIED_NAME);

    bool fromRateUsPromo = false;

    void send(const std::string& message, const std::string& email);
    virtual void onComplete(const rt::Value& data);
    // e: the transport's error, or nothing.
    virtual void onError(const rt::Value& e);

protected:
    // The vote of the dialog data, when it carries one.
    bool dataHasRate() const;
    // True from a reply's failure test to the end of its handling.
    bool lastReplyFailed = false;

private:
    bool posting_ = false;
};
