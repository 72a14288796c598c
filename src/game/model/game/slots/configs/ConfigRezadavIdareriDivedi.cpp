/*
 * Supplies the code and id of machine 12 through one shared object that is built on first use.
 */
#include "model/game/slots/configs/ConfigRezadavIdareriDivedi.h"

ConfigRezadavIdareriDivedi::ConfigRezadavIdareriDivedi() {
    code = "RezadavIdareriDivedi";
    id = 12;
}

const ConfigRezadavIdareriDivedi& ConfigRezadavIdareriDivedi::getInstance() {
    static const ConfigRezadavIdareriDivedi* instance = new ConfigRezadavIdareriDivedi();
    return *instance;
}
