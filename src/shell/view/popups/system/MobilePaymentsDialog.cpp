/*
 * Has the host page show the mobile payment offers and keeps this dialog in step with it. show()
 * goes on only when the price points are loaded; it then leaves full screen and sends the page the
 * texts and the list that offers() has filled in. Closing works from both sides: hide() tells the
 * page, and the page's own callback ends in hide() as well.
 */
#include "view/popups/system/MobilePaymentsDialog.h"

#include <cmath>

#include "Framework.h"
#include "engine/billing/DepositsList.h"
#include "engine/classes/Countries.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogClasses.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/user/User.h"
#include "engine/utils/ExternalInterfaceManager.h"
#include "engine/utils/MathUtils.h"
#include "engine/utils/ObjectUtils.h"
#include "model/common/Settings.h"
#include "rt/core/StaticState.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{MobilePaymentsDialog::QUALIFIED_NAME, &MobilePaymentsDialog::instance};

namespace {
const rt::StaticState::Join joinReset{"MobilePaymentsDialog", &MobilePaymentsDialog::reset};
}

// currency and the loaded flag are static and outlive any one dialog, so they are put back to
// their defaults through StaticState.
void MobilePaymentsDialog::reset() {
    currency = "credits";
    isMobilePricepointsLoaded = false;
}

MobilePaymentsDialog::MobilePaymentsDialog(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}

void MobilePaymentsDialog::afterConstruction() {
    UIContainerDisplayList::afterConstruction();
    const std::string symbol = MOVIE_LIB_NAME() + "_dialog_" + INSTANCE_NAME;
    // Phones never show it: only the web build fetches its artwork.
    if (!Settings::MOBILE && !Framework::libraryClasses().getClassByName(symbol))
        SourcesManager::getInstance().getMovie("popups/" + INSTANCE_NAME, {symbol}, nullptr,
                                               Settings::OFFLINE_BEHAVIOR);
}

void MobilePaymentsDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                      const std::shared_ptr<rt::vector::Container>& customSprite) {
    UIContainerDisplayList::initialize(mc, customSprite);
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // The page may call this after the dialog is gone; the weak pointer then fails to lock and an
    // empty value is returned.
    ExternalInterfaceManager::addCallback("hideMobilePaymentsDialog", [weak](const std::vector<rt::Value>&) {
        if (auto self = std::static_pointer_cast<MobilePaymentsDialog>(weak.lock())) self->hideMobilePaymentsDialog();
        return rt::Value();
    });
}

void MobilePaymentsDialog::show(bool fromPopupManager) {
    UIContainerDisplayList::show(fromPopupManager);
    // Without price points there is nothing to offer, so the show that has just begun is undone by
    // hide(), which also notifies the page.
    if (!isMobilePricepointsLoaded) {
        hide();
        return;
    }
    Framework::fullscreenModeOff();
    showMobilePayments(currency);
}

void MobilePaymentsDialog::hide(bool fromPopupManager) {
    UIContainerDisplayList::hide(fromPopupManager);
    ExternalInterfaceManager::call("hideMobilePaymentsDialog", {rt::Value(false)});
}

void MobilePaymentsDialog::hideMobilePaymentsDialog() { hide(); }

// Adds title, country name, quantity and product code to the price points that pay enough. Each
// entry is pushed exactly once, so the list keeps its length and order; entries that do not
// qualify go through unchanged. With no product, or data of another shape, the copy is returned as
// it is.
rt::Value MobilePaymentsDialog::offers(const std::string& currencyWord, const rt::Value& pricepoints) {
    rt::Value copy = ObjectUtils::toObject(pricepoints);
    const ProductPtr product = DepositsList::getProductByCode("custom_" + currencyWord);
    if (!product || !copy.isObject()) return copy;
    rt::Value list = copy.get("pricepoints");
    if (!list.isArray()) return copy;
    const double unitUSD = product->priceUSD();
    rt::Value out = rt::Value::array();
    for (size_t i = 0; i < list.size(); ++i) {
        rt::Value entry = list[i];
        if (!entry.isObject()) {
            out.push(entry);
            continue;
        }
        // For a product of amount 1 at 0.5 dollars, a USD_price of 1.8 gives a ratio of 3.6,
        // rounded up to a quantity of 4.
        const double ratio = entry.get("USD_price").toNumber() / unitUSD;
        // Not a number (no dollar price, or a product priced 0 in dollars): no quantity.
        const int quantity =
            std::isfinite(ratio) ? static_cast<int>(MathUtils::integerCeil(ratio)) * product->amount() : 0;
        const double payerAmount = entry.get("payer_amount").toNumber();
        // Compares in the payer's amount: with a price() of 0.4 and a quantity of 4 the limit is
        // 1.6, so 1.5 is passed on without a title and 2 gets one.
        if (payerAmount < product->price() * quantity) {
            out.push(entry);
            continue;
        }
        rt::Value values = rt::Value::object(
            {{"amount", quantity}, {"currency", currencyWord}, {"price", entry.get("payer_amount").toString()}});
        // The tokens carry the currency being bought; the one appended at the end is the entry's
        // own, in which the player pays.
        entry.set("title", Locale::replaceTokens(Locale::T("custom_deposit_title"), values) + " " +
                               entry.get("currency").toString());
        const std::string country = entry.get("country").toString();
        const std::string iso3 = Countries::ISO2toISO3(country);
        // DE becomes DEU and is looked up as countries_DEU; a code with no three-letter form is
        // shown as it came.
        entry.set("countryName", iso3.empty() ? country : Locale::T("countries_" + iso3));
        entry.set("quantity", quantity);
        entry.set("productCode", product->code());
        out.push(entry);
    }
    copy.set("pricepoints", out);
    return copy;
}

void MobilePaymentsDialog::showMobilePayments(const std::string& currencyWord) {
    // The word picks the product: the default credits leads to custom_credits. If there is no such
    // product, the dialog closes without the page being asked to show anything.
    const ProductPtr product = DepositsList::getProductByCode("custom_" + currencyWord);
    if (!product) {
        hide();
        return;
    }
    const std::string language = Settings::LANGUAGE().empty() ? "en" : Settings::LANGUAGE();
    rt::Value texts = rt::Value::object({{"title", Locale::T("Buy") + " " + product->getTitle(language)},
                                         {"choose_country_text", Locale::T("chooseYourCountry")}});
    ExternalInterfaceManager::call("showMobilePaymentsDialog",
                                   {texts, offers(currencyWord, Framework::user().get("paymentMobilePricepoints"))});
}
