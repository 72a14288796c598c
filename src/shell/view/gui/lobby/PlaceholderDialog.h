#pragma once
// Stands in the lobby's dialog list and the popup registrations for a dialog
// whose class the program does not have: an empty display-list layer under the class's
// qualified name (so its placement row, its element and a product variant's
// name are the real one's). Asked to show, it logs that the dialog is
// missing and shows a "coming soon" toast; a popup queue head leaves the
// queue, so the next popup comes on.

#include <string>

#include "engine/display/EmptyUIContainerDisplayList.h"

class PlaceholderDialog : public EmptyUIContainerDisplayList {
public:
    // The one instance for the qualified name (a registered product variant
    // of it is made as a placeholder of the variant's name).
    static UIContainer::Ptr getInstance(const std::string& qualifiedName);

    PlaceholderDialog(bool flag, std::string qualifiedName);

    bool interactive() const override { return false; }
    void show(bool fromPopupManager = false) override;
    bool isVisible() const override { return false; }
    int showRequests() const { return showRequests_; }

private:
    int showRequests_ = 0;
};
