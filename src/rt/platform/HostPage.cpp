/*
 * Keeps one shared page in a function-local static, empty until `install`; `current` lends a raw
 * pointer, valid only while that page stays installed.
 */
#include "rt/platform/HostPage.h"

#include "rt/core/StaticState.h"

namespace rt {
namespace {
std::shared_ptr<HostPage>& page() {
    static std::shared_ptr<HostPage> p;
    return p;
}
const StaticState::Join joinReset{"rt::HostPage", &HostPage::reset};
}  // namespace

HostPage* HostPage::current() { return page().get(); }
void HostPage::install(std::shared_ptr<HostPage> p) { page() = std::move(p); }
void HostPage::reset() { page().reset(); }

}  // namespace rt
