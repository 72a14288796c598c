#pragma once
// The dialogs by qualified name, each joined from its own file with the maker
// of its one instance, so a list of names (the lobby's start-up list, its
// popup registrations) makes them without naming their classes:
// `static const DialogClasses::Join joinDialog{VIPDialog::QUALIFIED_NAME, [] { return VIPDialog::getInstance(); }};`
// Joins are made once at static initialisation and are not reset.

#include <functional>
#include <string>

#include "engine/display/UIContainer.h"

class DialogClasses {
public:
    using Maker = std::function<UIContainer::Ptr()>;

    struct Join {
        Join(const char* qualifiedName, Maker instance);
    };

    // The maker of that class's one instance, or null.
    static const Maker* find(const std::string& qualifiedName);
};
