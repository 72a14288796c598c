#pragma once
// The loading bar's percentage for each start stage. The framework's defaults
// hold until the product's application object installs its own values
// (`installProductValues`, in its constructor), so the boot before it always
// reports the defaults.

class LoadingProgress {
public:
    static inline double a_DEVICE_SETTINGS_LOADED = 5;
    static inline double b_SERVER_DATA_READY = 28;
    static inline double c_APP_LOADED = 30;
    static inline double d_FRAMEWORK_INITIALIZED = 31;
    static inline double e_SETTINGS_LOADED = 32;
    static inline double f_APP_INITIALIZED = 33;
    static inline double f_EXTERNAL_USER_DATA_READY = 35;
    static inline double g_START_INITIALIZE = 46;
    static inline double g_PACKS_LOAD_START = 65;
    static inline double g_PACKS_LOAD_FINISH = 70;
    static inline double h_DIALOG_INITIALIZED = 99;
    static inline double i_APP_READY = 100;

    // The product's twelve values.
    static void installProductValues();
    // What the bar shows for a reported value: the fraction cut, at most 100.
    static int shown(double reported);

    // The framework's defaults again.
    static void reset();
};
