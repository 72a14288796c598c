#include "model/common/LoadingProgress.h"

#include <cmath>

#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"LoadingProgress", &LoadingProgress::reset};
}

void LoadingProgress::installProductValues() {
    a_DEVICE_SETTINGS_LOADED = 10;
    b_SERVER_DATA_READY = 35;
    c_APP_LOADED = 40;
    d_FRAMEWORK_INITIALIZED = 45;
    e_SETTINGS_LOADED = 50;
    f_APP_INITIALIZED = 70;
    f_EXTERNAL_USER_DATA_READY = 75;
    g_START_INITIALIZE = 80;
    g_PACKS_LOAD_START = 85;
    g_PACKS_LOAD_FINISH = 90;
    h_DIALOG_INITIALIZED = 99;
    i_APP_READY = 100;
}

int LoadingProgress::shown(double reported) {
    if (!std::isfinite(reported)) return reported > 0 ? 100 : 0;
    double cut = std::trunc(reported);
    if (cut > 100) return 100;
    if (cut < 0) return 0;
    return static_cast<int>(cut);
}

void LoadingProgress::reset() {
    a_DEVICE_SETTINGS_LOADED = 5;
    b_SERVER_DATA_READY = 28;
    c_APP_LOADED = 30;
    d_FRAMEWORK_INITIALIZED = 31;
    e_SETTINGS_LOADED = 32;
    f_APP_INITIALIZED = 33;
    f_EXTERNAL_USER_DATA_READY = 35;
    g_START_INITIALIZE = 46;
    g_PACKS_LOAD_START = 65;
    g_PACKS_LOAD_FINISH = 70;
    h_DIALOG_INITIALIZED = 99;
    i_APP_READY = 100;
}
