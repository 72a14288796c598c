#include "view/popups/common/profile/Episode.h"

#include "Framework.h"
#include "engine/user/FwUser.h"
#include "engine/user/User.h"
#include "model/common/CommonVariables.h"
#include "view/popups/common/profile/Collection.h"
#include "view/popups/common/profile/Profile.h"

namespace {
// Framework::user() is the process's own player, which lives for the run.
std::shared_ptr<User> ownPlayer() {
    return std::shared_ptr<User>(&Framework::user(), [](User*) {});
}

bool recordEnabled(const rt::Value& record) { return record.isObject() && record.get("enabled").toNumber() == 1; }
}  // namespace

std::shared_ptr<User> Episode::viewedPlayer() { return Profile::currentUser ? Profile::currentUser : ownPlayer(); }

std::string Episode::codeOf(const std::string& hallCode, int index) {
    return hallCode + "_episode" + std::to_string(index);
}

Episode::Episode(std::string hallCode, int index, std::shared_ptr<User> viewed)
    : code_(codeOf(hallCode, index)), hallCode_(std::move(hallCode)), index_(index) {
    if (!viewed) viewed = viewedPlayer();
    const rt::Value record =
        CommonVariables::Collections.isObject() ? CommonVariables::Collections.get(code_) : rt::Value();
    if (!recordEnabled(record)) {
        isLocked_ = isSoon_ = true;
        return;
    }
    minLevel_ = Collection::minLevelEpisode(hallCode_, index_);
    if (index_ == 1 || Collection::isEpisodeAllow(hallCode_, index_))
        isOpened_ = true;
    else
        isLocked_ = true;
    const rt::Value collections = viewed->collections();
    const rt::Value entry = collections.isObject() ? collections.get(code_) : rt::Value();
    isComplete_ = isOpened_ && entry.isObject() && entry.get("items").isContainer() &&
                  entry.get("items").keys().size() == static_cast<size_t>(STICKERS_PER_EPISODE);
}

std::unique_ptr<Episode> Episode::getByCode(const std::string& code, std::shared_ptr<User> viewed) {
    const size_t at = code.find("_episode");
    if (at == std::string::npos) return std::make_unique<Episode>(code, 0, std::move(viewed));
    const int index = rt::Value(code.substr(at + 8)).toInt();
    return std::make_unique<Episode>(code.substr(0, at), index, std::move(viewed));
}
