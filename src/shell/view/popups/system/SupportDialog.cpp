/*
 * Builds a support report, posts it and tells the player how it went. A report sent on the rating
 * path is posted without callbacks, while an ordinary one routes its reply to the virtual
 * handlers, which a subclass extends. A flag raised around the post call separates an answer given
 * during the call from a later one.
 */
#include "view/popups/system/SupportDialog.h"

#include <optional>

#include "engine/classes/Locale.h"
#include "engine/display/DialogClasses.h"
#include "engine/display/UIContainerData.h"
#include "engine/managers/PopupManager.h"
#include "rt/core/Json.h"
#include "view/popups/system/Message.h"
#include "view/popups/system/PanelSettings.h"
#include "view/popups/system/SupportReport.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{SupportDialog::QUALIFIED_NAME, [] { return SupportDialog::getInstance(); }};

SupportDialog::SupportDialog(bool flag, std::string qualifiedName) : DialogOf(flag, std::move(qualifiedName)) {}

bool SupportDialog::dataHasRate() const {
    if (!dialogData || !dialogData->object.isObject()) return false;
    // The rate must hold a value: an absent one and an explicit null both count as no vote.
    const rt::Value rate = dialogData->object.get("rate");
    return !rate.isNil() && !rate.isUndefined();
}

void SupportDialog::send(const std::string& message, const std::string& email) {
    std::optional<int> rate;
    // The conversion drops any fraction, so 4.7 is reported as 4.
    if (fromRateUsPromo && dialogData) rate = static_cast<int>(dialogData->object.get("rate").toNumber());
    const rt::Value report = SupportReport::make(message, email, rate);
    if (fromRateUsPromo) {
        SupportReport::post(report);
    } else {
        // The reply may arrive after the dialog is gone, so both callbacks hold it weakly and then
        // do nothing.
        std::weak_ptr<UIContainer> weak = weak_from_this();
        posting_ = true;
        SupportReport::post(
            report,
            [weak](const rt::Value& data) {
                auto self = std::static_pointer_cast<SupportDialog>(weak.lock());
                if (!self) return;
                // Offline the game API answers before the call returns and sends
                // nothing; a real reply never comes that early.
                if (self->posting_)
                    self->onError(rt::Value());
                else
                    self->onComplete(data);
            },
            [weak](const rt::Value& e) {
                if (auto self = std::static_pointer_cast<SupportDialog>(weak.lock())) self->onError(e);
            });
        // Lowered as soon as the call returns, so that replies from here on are handled as real
        // ones.
        posting_ = false;
    }
    // Runs on both paths and does not wait for the reply.
    PopupManager::removePopupFromDisplayList(PanelSettings::QUALIFIED_NAME);
}

namespace {
// A reply in JSON text is read as what it says.
rt::Value readReply(const rt::Value& data) {
    // Text that does not parse is returned unchanged, so a plain non-empty string passes as a
    // successful reply in onComplete.
    if (!data.isString()) return data;
    auto parsed = rt::json::parse(data.asString());
    return parsed.ok ? parsed.value : data;
}
}  // namespace

void SupportDialog::onComplete(const rt::Value& data) {
    const rt::Value reply = readReply(data);
    const bool empty = reply.isNil() || reply.isUndefined() || (reply.isString() && reply.asString().empty());
    // An empty string, a null or an object with an "error" key, even one that arrived as JSON
    // text, is a failure.
    if (empty || (reply.isObject() && reply.has("error"))) {
        // This is a virtual call, so a subclass's onError also runs, inside onComplete.
        onError(data);
        return;
    }
    // Cleared on success only, which lets an override test the outcome after calling this method.
    lastReplyFailed = false;
    Message::showMessage(Locale::T("messageSupportSendSuccessfull"), Locale::T("thankYou"), nullptr, nullptr,
                         "CONTINUE");
}

void SupportDialog::onError(const rt::Value&) {
    lastReplyFailed = true;
    Message::showMessage(Locale::T("messageSupportSendError"));
}
