#pragma once
// The advertising identifier of the phone build (no adverts are shown). On
// Android and Amazon the "admob" platform is set up first; then the id is read
// every 1000 ms until the device knows it.

#include <optional>
#include <string>

#include "rt/core/Singleton.h"

class AdvertsExtended : public rt::Singleton<AdvertsExtended> {
public:
    static constexpr double POLL_MS = 1000;

    // "" while not yet known or unsupported; nullopt once the device answered null.
    std::optional<std::string> idfa();
    bool polling() const { return polling_; }

    static void reset();

private:
    friend class rt::Singleton<AdvertsExtended>;
    AdvertsExtended();
    void poll();

    std::optional<std::string> idfa_ = std::string();
    bool polling_ = false;
};
