#pragma once
// The product codes; shared code branches per product with isA.

#include <initializer_list>
#include <string>

class Project {
public:
    static constexpr const char* TANDRIMO = "tandrimo";  // this product
    static constexpr const char* VELMARAN = "velmaran";
    static constexpr const char* CORVANTHEL = "corvanthel";
    static constexpr const char* MIRAVOSS = "miravoss";
    static constexpr const char* TOLVIK = "tolvik";
    static constexpr const char* HESMARK = "hesmark";

    // True when the configured PNAME is exactly one of the codes.
    static bool isA(std::initializer_list<std::string> codes);
    template <class... C>
    static bool isA(const C&... codes) {
        return isA({std::string(codes)...});
    }
};
