#pragma once
// The store billing service of Google Play in-app billing.

#include "engine/billing/BillingServiceNative.h"

class BillingServiceAndroid : public BillingServiceNative {
public:
    static constexpr const char* SERVICE_TYPE = "google_play";

private:
    friend class BillingService;
    BillingServiceAndroid() : BillingServiceNative(SERVICE_TYPE) {}
};
