/*
 * Changes three points of the base chooser: the order of the known languages, the parent of the
 * rows and the first Done label. The base initialize() does the building in between, calling back
 * into makeRowsHolder() and gridGap().
 */
#include "view/popups/system/ChooseLanguageDialogTandrimo.h"

#include "engine/classes/Locale.h"
#include "rt/vector/TextField.h"

// The product's variant joins the class list here; ProductVariants chooses it.
static const LibraryClass::Join joinClass{ChooseLanguageDialogTandrimo::QUALIFIED_NAME,
                                          &UIContainer::make<ChooseLanguageDialogTandrimo>};

ChooseLanguageDialogTandrimo::ChooseLanguageDialogTandrimo(bool flag) : ChooseLanguageDialog(flag, QUALIFIED_NAME) {}

void ChooseLanguageDialogTandrimo::initialize(const rt::vector::DisplayObjectPtr& mc,
                                              const std::shared_ptr<rt::vector::Container>& customSprite) {
    // Set before the base call, which builds the rows from it: with only "en" allowed, "it" now
    // stands before "de".
    languages = {"en", "fr", "es", "it", "de", "pt", "jp"};
    allowedLanguages = languages;  // the setting replaces it in the base
    ChooseLanguageDialog::initialize(mc, customSprite);
    // Set after the base call, which writes its own token on both Done labels; "txtDone2" keeps
    // that one.
    if (auto l = look())
        if (auto t = std::dynamic_pointer_cast<rt::vector::TextField>(l->getChildByName("txtDone1")))
            Locale::applyText(t, Locale::T("ok"));
}

std::shared_ptr<rt::vector::Container> ChooseLanguageDialogTandrimo::makeRowsHolder() {
    auto l = look();
    // Rows become direct children of the look's area, beside anything already in it.
    return l ? std::dynamic_pointer_cast<rt::vector::Container>(l->getChildByName("container")) : nullptr;
}
