#pragma once
// A prompt to download a machine, registered with the popup queue though
// nothing in this product shows it: its three buttons (close, download,
// later) only close it.

#include <memory>
#include <string>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"

class DownloadSlotDialog : public DialogOf<DownloadSlotDialog, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::DownloadSlotDialog";
    static constexpr const char* LIBRARY = "Popup";

    explicit DownloadSlotDialog(bool flag, std::string qualifiedName = QUALIFIED_NAME);

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void onHide(bool fromPopupManager = false) override;

private:
    void hideDialog() { hide(); }

    rt::vector::DisplayObjectPtr closeBtn_;
    rt::ListenerId closeListener_ = 0;
};
