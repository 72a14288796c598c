#pragma once
// A GPU container whose users add their content to its scene element
// (`dialogGpu`) themselves, next to an empty root: no atlas is looked up and
// nothing is composed. The base of the game and lobby screen containers.

#include "engine/display/UIContainerGpu.h"

class EmptyUIContainerGpu : public UIContainerGpu {
public:
    EmptyUIContainerGpu(bool flag, std::string qualifiedName) : UIContainerGpu(flag, std::move(qualifiedName)) {}

    void initialize() override;
    void startInitialize() override;
};
