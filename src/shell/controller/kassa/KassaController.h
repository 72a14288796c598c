#pragma once
// The controller behind the economy's buy buttons. Each purchase first has
// the player read again from the server, so that it rests on the current
// balance, then goes by its product: a real-money price to the billing
// processor; boosters, daubers and spotters priced in coins to their game
// action. It also converts credits into coins, tells the cashier which web
// payment buttons to show and opens the web offer wall. The server credits;
// the client reads the player again afterwards. All of it is static.
//
// A coin purchase that succeeds is announced on the bus with the record of a
// completed PayResult: "FwEventType::BUY_BOOSTERS_BY_COINS_DONE" (product and
// quantity), "..._SPOTTERS_..." (product and quantity), "..._DAUBER_..."
// (product, quantity 1).

#include <string>

#include "engine/billing/Product.h"
#include "rt/core/Value.h"

class FwEvent;

class KassaController {
public:
    static constexpr const char* BUSY_BOOSTERS = "BUY_BOOSTERS";
    static constexpr const char* BUSY_SPOTTER = "BUY_SPOTTER";
    static constexpr const char* BUSY_DAUBER = "BUY_DAUBER";
    static constexpr const char* BUSY_CONVERT = "CONVERT_CREDITS_TO_BOOSTERS";

    // Remembers the product and reads the player again; the next refresh routes it.
    static void buyProduct(const ProductPtr& product, int quantity = 1);
    static void buyBoosterByCoins(const ProductPtr& product, int quantity = 1);
    static void buySpotterByCoins(const ProductPtr& product, int quantity);
    static void buyDauberByCoins(const ProductPtr& product);
    // Remembers both and reads the player again; the next refresh converts.
    static void convertCreditsToCoins(int countCoins, int countCredits);

    static bool isGiftCardAllowed();
    static bool isMobilePaymentsAllowed();
    static bool isOffersAllowed();
    // The web offer wall (or the message why there is none).
    static void earnCredits();

    static const ProductPtr& requestedProduct();
    static int requestedProductQuantity();
    static int countConvertCoins();
    static int countConvertCredits();
    // A purchase or a conversion waiting for its refresh.
    static bool buyPending();
    static bool conversionPending();

    static void reset();

    // Reads the player again: the full read where the application has one, else its update.
    static void reloadUser();
    static void updateUserData();

private:
    static void onBuyProduct();
    static void onConvertCreditsToCoins();
    static void listenOnceForRefresh(void (*then)());
    static void refreshUser();
};
