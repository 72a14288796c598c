#pragma once
// The promotion classes by class name: each class joins with the maker of its
// one instance from its own file, at static initialisation (nothing else names
// them to the linker; the layers are linked whole). The scheduler finds the
// class of a server's promo code only here, so no other class can be made
// from server text. A test may put a stand-in over a class's name until the
// reset; the classes' own joins are not reset.

#include <functional>
#include <memory>
#include <string>

class IPromo;
class UIContainer;

class PromoClasses {
public:
    using Maker = std::function<std::shared_ptr<IPromo>()>;

    // A class's own join, from its file.
    struct Join {
        Join(const char* className, Maker make);
    };
    // A test's stand-in under a class name, over the class's own join until the reset.
    static void join(const std::string& className, Maker make);

    // The class name of a promo code: "first_time_buyer_special" -> "FirstTimeBuyerSpecialPromo".
    static std::string classNameOf(const std::string& code);
    // The maker of that class, or null.
    static const Maker* find(const std::string& className);
    // Drops the stand-ins.
    static void reset();
};

// Makes a joined promotion class's instance through the dialogs' getInstance.
template <class T>
std::shared_ptr<IPromo> promoInstanceOf() {
    return std::static_pointer_cast<IPromo>(T::template getInstance<T>());
}

// The promotion a listener's weak handle holds, as its class; null once gone.
template <class T>
std::shared_ptr<T> promoOf(const std::weak_ptr<UIContainer>& weak) {
    return std::static_pointer_cast<T>(weak.lock());
}
