#pragma once
// The promotion classes by class name: each class joins with the maker of its
// one instance (the program's from the composition root, since nothing else
// names them to the linker). The scheduler finds the class of a server's promo
// code only here, so no other class can be made from server text. Joins are
// not reset, like the class list of the one reset.

#include <functional>
#include <memory>
#include <string>

class IPromo;

class PromoClasses {
public:
    using Maker = std::function<std::shared_ptr<IPromo>()>;

    struct Join {
        Join(const char* className, Maker make);
    };
    // Joins for a test or a product variant; a name already joined is replaced.
    static void join(const std::string& className, Maker make);

    // The class name of a promo code: "first_time_buyer_special" -> "FirstTimeBuyerSpecialPromo".
    static std::string classNameOf(const std::string& code);
    // The maker of that class, or null.
    static const Maker* find(const std::string& className);
};

// Makes a joined promotion class's instance through the dialogs' getInstance.
template <class T>
std::shared_ptr<IPromo> promoInstanceOf() {
    return std::static_pointer_cast<IPromo>(T::template getInstance<T>());
}
