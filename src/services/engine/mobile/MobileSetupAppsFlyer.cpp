/*
 * Pairs the base class's event ids with the names the product reports.
 */
#include "engine/mobile/MobileSetupAppsFlyer.h"

// The base part is built first, so the ids already hold 0 to 12 when this body uses them as
// indices. An id left without a name makes getCode() warn and return nullopt.
MobileSetupAppsFlyer::MobileSetupAppsFlyer() {
    registerType(event_token_first_click, "af_first_click");
    registerType(event_token_loaded, "af_loaded");
    registerType(event_token_pay_cancel, "af_pay_cancel");
    registerType(event_token_pay_error, "af_pay_error");
    registerType(event_token_pay_initiated_checkout, "af_pay_initiated_checkout");
    registerType(event_token_pay_success, "af_pay_success");
    registerType(event_token_revenue, "af_revenue");
    registerType(event_token_tutorial_complete, "af_tutorial_complete");
    registerType(event_token_level, "af_level");
    // event_token_content_view has no name: nothing sends it.
    registerType(event_token_platform_ios, "af_platform_ios");
    registerType(event_token_platform_android, "af_platform_android");
    registerType(event_token_platform_amazon, "af_platform_amazon");
    lock();
}
