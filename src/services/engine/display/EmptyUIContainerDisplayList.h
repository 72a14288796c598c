#pragma once
// A display-list dialog without artwork: its element is an empty layer that
// the derived class fills (the animation layers, backgrounds, the lobby base).
// No symbol is looked up and no report is sent.

#include "engine/display/UIContainerDisplayList.h"

class EmptyUIContainerDisplayList : public UIContainerDisplayList {
public:
    EmptyUIContainerDisplayList(bool flag, std::string qualifiedName)
        : UIContainerDisplayList(flag, std::move(qualifiedName)) {}
    void startInitialize() override { initialize(nullptr); }
};
