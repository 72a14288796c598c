#include "view/popups/common/leaderboard/PlaceMarks.h"

#include <cmath>
#include <cstdlib>

#include "engine/classes/Locale.h"
#include "rt/vector/Container.h"
#include "rt/vector/TextField.h"

namespace {
rt::vector::DisplayObjectPtr child(const rt::vector::DisplayObjectPtr& row, const std::string& name) {
    auto* c = dynamic_cast<rt::vector::Container*>(row.get());
    return c ? c->getChildByName(name) : nullptr;
}
void show(const rt::vector::DisplayObjectPtr& row, const std::string& name, bool visible) {
    if (auto o = child(row, name)) o->setVisible(visible);
}
void text(const rt::vector::DisplayObjectPtr& row, const std::string& name, const std::string& value) {
    if (auto field = std::dynamic_pointer_cast<rt::vector::TextField>(child(row, name)))
        Locale::applyText(field, rt::Value(value), true, false);
}
}  // namespace

long long PlaceMarks::wholePlace(const rt::Value& place) {
    const double d = place.isNumber() || place.isString() ? place.toNumber() : NAN;
    if (!std::isfinite(d) || std::fabs(d) > 9e15) return 0;
    return static_cast<long long>(std::trunc(d));
}

std::string PlaceMarks::shortPlace(const std::string& digits) {
    const size_t n = digits.size();
    if (n > 7) return digits.substr(0, n - 6) + "M";
    if (n == 7) return digits.substr(0, 1) + "." + digits.substr(1, 1) + "M";
    if (n >= 5) return digits.substr(0, n - 3) + "K";
    return digits;
}

void PlaceMarks::place(const rt::vector::DisplayObjectPtr& row, const rt::Value& value) {
    for (const char* medal : {"rank1", "rank2", "rank3"}) show(row, medal, false);
    const long long p = wholePlace(value);
    if (p >= 1 && p <= 3) {
        show(row, "rank" + std::to_string(p), true);
        show(row, "rank", false);
        return;
    }
    show(row, "rank", true);
    text(row, "rank", p <= 0 ? std::string(NO_PLACE) : shortPlace(std::to_string(p)));
}

void PlaceMarks::change(const rt::vector::DisplayObjectPtr& row, const rt::Value& value, bool signedText) {
    if (!child(row, "rankChange")) return;
    const long long c = wholePlace(value);
    show(row, "rankUp", c > 0);
    show(row, "rankDown", c < 0);
    show(row, "rankChange", c != 0);
    text(row, "rankChange", std::to_string(signedText ? c : std::llabs(c)));
}
