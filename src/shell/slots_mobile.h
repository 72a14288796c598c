#pragma once
// The product entry: the product's design sizes and start-up switches, set
// before the boot first touches the framework, then the boot itself.

#include "mobile_boot.h"

class slots_mobile : public mobile_boot {
public:
    static constexpr const char* PNAME = "tandrimo";
    slots_mobile();

    // The product's sizes and switches (the constructor runs them first).
    static void applyProductSettings();
};
