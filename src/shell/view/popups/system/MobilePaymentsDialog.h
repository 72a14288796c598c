#pragma once
// The pay-by-mobile bridge of the web build: turns the player's mobile price
// points into offers of the catalogue product "custom_" + currency, one per
// country, and hands them to the page, which shows its own dialog and answers
// a chosen offer through "requestBuyMobile". Without loaded price points or
// without that product it closes itself without calling the page.

#include <memory>
#include <string>

#include "engine/display/DialogOf.h"
#include "engine/display/UIContainerDisplayList.h"

class MobilePaymentsDialog : public DialogOf<MobilePaymentsDialog, UIContainerDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::MobilePaymentsDialog";
    static constexpr const char* LIBRARY = "Messages";
    static inline std::string currency = "credits";
    // Set by the start-up listeners once the social network has the price points.
    static inline bool isMobilePricepointsLoaded = false;
    static void reset();

    // The offers for a catalogue product and the player's price points: the
    // copy handed to the page (entries too dear for their quantity unchanged).
    static rt::Value offers(const std::string& currencyWord, const rt::Value& pricepoints);

    explicit MobilePaymentsDialog(bool flag);

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    void hide(bool fromPopupManager = false) override;
    void showMobilePayments(const std::string& currencyWord = "credits");
    void hideMobilePaymentsDialog();

protected:
    // On the web build, fetches its artwork (the movie "popups/MobilePaymentsDialog") when the library lacks it.
    void afterConstruction() override;
};
