#pragma once
// The language chooser: the allowed languages (setting "ALLOWED_LANGUAGES",
// in its order) as tappable rows, the other known languages after them marked
// coming soon. Done re-localizes in place on a phone (even unchanged) and has
// the host page reload the game in the new language on the web. The look and
// the mark are rebuilt on every show from the settings.

#include <memory>
#include <string>
#include <vector>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"

class ChooseLanguageDialog : public DialogOf<ChooseLanguageDialog, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::ChooseLanguageDialog";
    static constexpr const char* LIBRARY = "Popup";
    static constexpr const char* ROW_SYMBOL = "Popup_cl_languageRow";

    explicit ChooseLanguageDialog(bool flag, std::string qualifiedName = QUALIFIED_NAME);

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    virtual void createLanguagesList();
    void onClick(const std::string& code);
    void onDoneClicked();

    std::vector<std::string> languages{"en", "fr", "es", "de", "jp", "it", "pt"};
    std::vector<std::string> allowedLanguages;
    std::string currentLanguage;
    std::shared_ptr<rt::vector::Container> container;

protected:
    std::shared_ptr<rt::vector::Container> look() const;
    // The area the rows are laid into; the base adds a sprite of its own to it.
    virtual std::shared_ptr<rt::vector::Container> makeRowsHolder();
    // The gap between rows and columns of the grid.
    virtual double gridGap() const { return 10; }
    static std::string settingLanguage();
};
