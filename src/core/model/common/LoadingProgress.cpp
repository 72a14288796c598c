#include "model/common/LoadingProgress.h"

#include <cmath>

#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"LoadingProgress", &LoadingProgress::reset};

// Each stage's value: the framework's default and the product's.
struct Stage {
    double* value;
    double framework, product;
};
const Stage kStages[] = {
    {&LoadingProgress::a_DEVICE_SETTINGS_LOADED, 5, 10},
    {&LoadingProgress::b_SERVER_DATA_READY, 28, 35},
    {&LoadingProgress::c_APP_LOADED, 30, 40},
    {&LoadingProgress::d_FRAMEWORK_INITIALIZED, 31, 45},
    {&LoadingProgress::e_SETTINGS_LOADED, 32, 50},
    {&LoadingProgress::f_APP_INITIALIZED, 33, 70},
    {&LoadingProgress::f_EXTERNAL_USER_DATA_READY, 35, 75},
    {&LoadingProgress::g_START_INITIALIZE, 46, 80},
    {&LoadingProgress::g_PACKS_LOAD_START, 65, 85},
    {&LoadingProgress::g_PACKS_LOAD_FINISH, 70, 90},
    {&LoadingProgress::h_DIALOG_INITIALIZED, 99, 99},
    {&LoadingProgress::i_APP_READY, 100, 100},
};
}  // namespace

void LoadingProgress::installProductValues() {
    for (const Stage& s : kStages) *s.value = s.product;
}

int LoadingProgress::shown(double reported) {
    if (!std::isfinite(reported)) return reported > 0 ? 100 : 0;
    double cut = std::trunc(reported);
    if (cut > 100) return 100;
    if (cut < 0) return 0;
    return static_cast<int>(cut);
}

void LoadingProgress::reset() {
    for (const Stage& s : kStages) *s.value = s.framework;
}
