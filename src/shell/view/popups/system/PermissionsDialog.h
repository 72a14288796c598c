#pragma once
// What the permission explainers and the update prompt share: a dark
// backdrop instead of a cast, shown directly; the OK button ("btnOk", or the
// one named at construction) runs functionOK and then hides, "btnClose"
// hides and then runs functionNO; either clears both. The caller sets the
// two functions before each showing.

#include <functional>
#include <string>

#include "controller/social/PermissionsManager.h"
#include "engine/display/PopupDisplayList.h"

class PermissionsDialog : public PopupDisplayList {
public:
    // `ok` names the OK button "btn" + ok; its captions "txt" + ok and "txt" + ok + "Color" let taps through.
    PermissionsDialog(bool flag, std::string qualifiedName, std::string ok = "Ok");

    std::string MOVIE_LIB_NAME() const override { return "Popup"; }
    void showPopup(int showType = 1) override { show(); }
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void closeBtnHandler(rt::Event& e) override;
    void okPressed();

    std::function<void()> functionOK, functionNO;

    // The permission requests show these two before the network is asked
    // (PermissionsManager::showExplainer).
    // Shows that explainer; its buttons answer `ok` or `no`.
    static void explain(PermissionsManager::Explainer which, std::function<void()> ok, std::function<void()> no);

private:
    std::string ok_;
};
