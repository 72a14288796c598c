#include "view/gui/lobby/PlaceholderDialog.h"

#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/managers/PopupManager.h"
#include "model/common/Settings.h"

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
    if (showRequests_++ == 0)
        Debug::warn("PlaceholderDialog::show - " + qualifiedClassName() + " is not built yet; nothing is shown");
    if (fromPopupManager) PopupManager::removePopupFromDisplayList(*this);
}
