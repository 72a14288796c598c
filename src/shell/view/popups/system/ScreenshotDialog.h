#pragma once
// A picture of the whole screen, shown scaled into the dialog's frame and
// published with the description and the game's web address to the player's
// album. The picture is taken at every show, before the dialog and the
// darkening of the layers behind it are drawn.

#include <memory>
#include <string>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"
#include "rt/vector/Bitmap.h"

class ScreenshotDialog : public DialogOf<ScreenshotDialog, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::ScreenshotDialog";
    static constexpr const char* LIBRARY = "Popup";
    static constexpr const char* SYMBOL = "Popup_dialog_ScreenshotDialog";

    explicit ScreenshotDialog(bool flag, std::string qualifiedName = QUALIFIED_NAME);

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    void publish();

    // The picture of the last show; none when the capture failed.
    rt::vector::BitmapPtr picture;

    rt::vector::DisplayObjectPtr part(const std::string& name) const;

private:
    void fitPicture();
};
