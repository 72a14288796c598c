/*
 * Keeps a shared list of listeners and hands each reported error to them in the order they
 * subscribed. Cancelling only marks an entry; report skips marked entries and sweeps them out
 * afterwards.
 */
#include "rt/core/UncaughtErrors.h"

#include <memory>
#include <typeinfo>
#include <vector>

#include "rt/core/StaticState.h"

namespace rt {

namespace {
struct Entry {
    UncaughtErrors::Listener fn;
    bool removed = false;
};
std::vector<std::shared_ptr<Entry>>& listeners() {
    static std::vector<std::shared_ptr<Entry>> list;
    return list;
}
}  // namespace

Subscription UncaughtErrors::listen(Listener listener) {
    auto e = std::make_shared<Entry>(Entry{std::move(listener)});
    listeners().push_back(e);
    // The handle holds the entry weakly, so a cancel after reset() finds nothing to mark.
    std::weak_ptr<Entry> w = e;
    return Subscription([w] {
        if (auto s = w.lock()) s->removed = true;
    });
}

bool UncaughtErrors::report(const UncaughtError& error) {
    // A listener may subscribe or cancel while it runs: the copy keeps the loop valid, and a
    // newcomer first hears the next report.
    auto list = listeners();
    bool heard = false;
    for (auto& l : list) {
        if (l->removed) continue;
        heard = true;
        l->fn(error);
    }
    auto& all = listeners();
    std::erase_if(all, [](const auto& l) { return l->removed; });
    return heard;
}

UncaughtError UncaughtErrors::fromCurrentException() {
    UncaughtError out;
    try {
        // Rethrows the exception being handled to sort it by type; with none being handled this
        // ends the program.
        throw;
    } catch (const CodedError& e) {
        out.kind = UncaughtError::Kind::Error;
        out.errorId = e.errorId();
        out.text = std::string("Error #") + std::to_string(e.errorId()) + ": " + e.what();
        out.stack = out.text + "\n\tat " + typeid(e).name();
    } catch (const std::exception& e) {
        out.kind = UncaughtError::Kind::Error;
        out.text = e.what();
        out.stack = out.text + "\n\tat " + typeid(e).name();
    } catch (...) {
        out.kind = UncaughtError::Kind::Other;
        out.text = "unknown error";
    }
    return out;
}

void UncaughtErrors::reset() { listeners().clear(); }

static const StaticState::Join joinReset{"rt::UncaughtErrors", &UncaughtErrors::reset};

}  // namespace rt
