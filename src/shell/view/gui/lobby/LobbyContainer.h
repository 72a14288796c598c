#pragma once
// The lobby's layer on the GPU tree: the slot chooser's view, the status bar
// and the buttons panel are added to its root element (`dialogGpu`), where
// they stay while the layer is hidden. Made hidden; the lobby shows and
// hides it with itself. No sounds.

#include "engine/display/EmptyUIContainerGpu.h"

class LobbyContainer : public EmptyUIContainerGpu {
public:
    static constexpr const char* QUALIFIED_NAME = "view.gui.lobby::LobbyContainer";

    static std::shared_ptr<LobbyContainer> getInstance() { return UIContainerGpu::getInstance<LobbyContainer>(); }

    explicit LobbyContainer(bool flag);

    void initialize() override;
    void hide(bool fromPopupManager = false) override;
    void show(bool fromPopupManager = false) override;
    // Its children lay themselves out.
    void onResize() override {}
    virtual void dispose() {}
};
