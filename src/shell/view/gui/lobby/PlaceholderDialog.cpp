#include "view/gui/lobby/PlaceholderDialog.h"

#include "Framework.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/managers/PopupManager.h"
#include "model/common/Settings.h"
#include "view/popups/common/InformationPopup.h"

UIContainer::Ptr PlaceholderDialog::getInstance(const std::string& qualifiedName) {
    auto maker = [](const std::string& name) {
        return [name] { return UIContainer::Ptr(new PlaceholderDialog(true, name)); };
    };
    // A variant registered by the product's configuration has no maker until its
    // class exists; the placeholder lends it one so the registry makes the variant.
    std::string variant = qualifiedName + Settings::PNAME_UCFIRST();
    if (auto cls = Framework::libraryClasses().getClassByName(variant); cls && !cls->create) {
        auto make = maker(variant);
        LibraryClass::define(variant, [make] { return std::static_pointer_cast<void>(make()); });
    }
    return UIContainer::getInstance(qualifiedName, maker(qualifiedName));
}

PlaceholderDialog::PlaceholderDialog(bool flag, std::string qualifiedName)
    : EmptyUIContainerDisplayList(flag, std::move(qualifiedName)) {}

void PlaceholderDialog::show(bool fromPopupManager) {
    ++showRequests_;
    // Whoever asked (most often a player's tap) hears of it: a line and a toast.
    Debug::warn("PlaceholderDialog::show - " + qualifiedClassName() + " is not built yet; a toast says so");
    InformationPopup::getInstance()->showInformationPopup(Locale::T("COMING_SOON"), "", "", true);
    if (fromPopupManager) PopupManager::removePopupFromDisplayList(*this);
}
