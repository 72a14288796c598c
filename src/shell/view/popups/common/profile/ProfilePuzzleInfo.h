#pragma once
// The album popup's information panel: the award the shown episode adds to
// the daily bonus, over the look's clip "infoDialog". It starts hidden with
// its animation at the first frame; its buttons and backdrop hide it.

#include <memory>
#include <string>

#include "rt/vector/Container.h"

class ProfilePuzzleInfo {
public:
    explicit ProfilePuzzleInfo(std::shared_ptr<rt::vector::Container> clip, const std::string& hallName = "");
    void setData(const std::string& collectionCode) { collectionCode_ = collectionCode; }
    const std::string& collectionCode() const { return collectionCode_; }
    void show();
    void hide();
    const std::shared_ptr<rt::vector::Container>& clip() const { return clip_; }

private:
    std::shared_ptr<rt::vector::Container> clip_;
    std::string collectionCode_;
};
