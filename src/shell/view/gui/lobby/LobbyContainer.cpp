/*
 * Forwards the lobby layer's life cycle to its base with the common sounds off, and runs the
 * dispose hook after each hide.
 */
#include "view/gui/lobby/LobbyContainer.h"

LobbyContainer::LobbyContainer(bool flag) : EmptyUIContainerGpu(flag, QUALIFIED_NAME) { enableCommonSounds = false; }

void LobbyContainer::initialize() { EmptyUIContainerGpu::initialize(); }

void LobbyContainer::show(bool fromPopupManager) { EmptyUIContainerGpu::show(fromPopupManager); }

void LobbyContainer::hide(bool fromPopupManager) {
    EmptyUIContainerGpu::hide(fromPopupManager);
    dispose();
}
