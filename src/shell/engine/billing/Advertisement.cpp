/*
 * Tells the player about credits earned through offers and refreshes the user data. Closing the
 * offers starts a deposit check, and a reply with a status is turned into the record
 * onTransactTrialpay() expects, so both ways share its checks and its message.
 */
#include "engine/billing/Advertisement.h"

#include "Framework.h"
#include "IFwApplication.h"
#include "engine/billing/BillingProcessor.h"
#include "engine/billing/DepositsList.h"
#include "engine/classes/Locale.h"
#include "engine/utils/JsonUtil.h"
#include "view/popups/system/Message.h"

void Advertisement::onTransactTrialpay(const rt::Value& data) {
    if (!data.isObject()) return;
    for (const char* member : {"completions", "vc_amount", "vc_name"})
        if (!data.has(member)) return;
    // Exactly one completion is announced; a count of 0 or 2 ends here without a message or a
    // refresh.
    if (data.get("completions").toNumber() != 1) return;
    Message::showMessage(Locale::T("earn_complete"));
    if (IFwApplication* app = Framework::application()) app->updateUserData();
}

void Advertisement::onCloseTrialpay() {
    const ProductPtr offers = DepositsList::getProductByCode("offers_credits");
    if (!offers) return;
    BillingProcessor::checkDeposit(offers, [](const rt::Value& reply) {
        const rt::Value r = JsonUtil::decodedOrNone(reply);  // text that is no JSON: no deposit
        // The deposit check's contract: a status member means one offer was credited.
        if (r.isObject() && r.has("status"))
            onTransactTrialpay(rt::Value::object({{"completions", 1}, {"vc_amount", 1}, {"vc_name", "credits"}}));
    });
}
