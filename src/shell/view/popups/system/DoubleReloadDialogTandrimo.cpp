/*
 * Writes the "play" token on the reload button's label after FullScreenFitted has set up the
 * dialog; texts, press and hooks stay those of DoubleReloadDialog.
 */
#include "view/popups/system/DoubleReloadDialogTandrimo.h"

#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "rt/vector/TextField.h"

// The product's variant joins the class list here; ProductVariants chooses it.
static const LibraryClass::Join joinClass{DoubleReloadDialogTandrimo::QUALIFIED_NAME,
                                          &UIContainer::make<DoubleReloadDialogTandrimo>};

DoubleReloadDialogTandrimo::DoubleReloadDialogTandrimo(bool flag) : FullScreenFitted(flag, QUALIFIED_NAME) {}

void DoubleReloadDialogTandrimo::initialize(const rt::vector::DisplayObjectPtr& mc,
                                            const std::shared_ptr<rt::vector::Container>& custom) {
    FullScreenFitted::initialize(mc, custom);
    if (!dynamic_cast<rt::vector::Container*>(mc.get())) return;
    // Comes after the base initialize(), so this text is the last one written to the label.
    Locale::applyText(DialogArt::child<rt::vector::TextField>(mc, "reloadText"), rt::Value(Locale::T("play")));
}
