#pragma once
// Offers the download of room packs (Later, Download), shows its progress
// and, on a failure, tells the player and offers Download again, which asks
// only for the packs not yet here. Look "Popup_dialog_DownloadRoomPacksPopup":
// "loadingProgress" with the bar "progressBar", and "buttons" with
// "btnLater", "btnDownload", the labels "txtLater", "txtDownload" and, when
// present, "txtLaterColor", "txtDownloadColor".

#include <map>
#include <memory>
#include <string>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"
#include "engine/events/FwEvent.h"
#include "rt/vector/Container.h"

class DownloadRoomPacksPopup : public DialogOf<DownloadRoomPacksPopup, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::DownloadRoomPacksPopup";
    static constexpr const char* LIBRARY = "Popup";
    static constexpr const char* SYMBOL = "Popup_dialog_DownloadRoomPacksPopup";

    // Pack name -> pack address.
    static std::map<std::string, std::string>& packsToLoad();

    explicit DownloadRoomPacksPopup(bool flag);
    ~DownloadRoomPacksPopup() override;

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void startLoadPacks();
    void onLoadingError(const FwEvent& e);
    void onLoadingUpdate(const FwEvent& e);

    static void reset();

private:
    void resetProgress();
    void btnLaterClick();
    void btnDownloadClick();
    void onLoadingComplete(const FwEvent& e);
    void onPackError(const FwEvent& e);
    void onPackLoaded(const FwEvent& e);
    void onError();
    void unsubscribe();
    rt::vector::DisplayObjectPtr part(const char* name) const;
    rt::vector::DisplayObjectPtr progressBar() const;
};
