#pragma once
// The application descriptor: id, name and aspect ratio, built into the
// program and replaceable by flags (tests set their own). The name carries the
// build mode: "[DEV]" selects "DEVELOP", "[LOCAL]" "LOCAL", else "PRODUCTION".

#include <string>

class MobileUtils {
public:
    struct Descriptor {
        std::string id = "air.com.orlimeth.tandrimo";
        std::string name = "Tandrimo Slots";
        std::string aspectRatio = "landscape";  // "landscape", "portrait" or "any"
    };

    static MobileUtils& getInstance();
    // Replaces the descriptor; the cached mode follows it.
    static void setDescriptor(const Descriptor& d);
    static void reset();

    const std::string& APP_ID() const { return d_.id; }
    const std::string& APP_NAME() const { return d_.name; }
    const std::string& ASPECT_RATIO() const { return d_.aspectRatio; }
    const std::string& MODE();

    static std::string modeOf(const std::string& appName);

private:
    Descriptor d_;
    std::string mode_;
};
