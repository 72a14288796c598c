/*
 * Hands a purchase to the handler installed in buyProduct, or, with none installed, asks the
 * billing processor for a single unit.
 */
#include "view/popups/common/kassa/KassaBuy.h"

#include "engine/billing/BillingProcessor.h"
#include "rt/core/StaticState.h"

static const rt::StaticState::Join joinReset{"KassaBuy", &KassaBuy::reset};

void KassaBuy::buy(const ProductPtr& product) {
    if (buyProduct)
        buyProduct(product);
    else
        BillingProcessor::requestBuy(product, 1);
}

void KassaBuy::reset() { buyProduct = nullptr; }
