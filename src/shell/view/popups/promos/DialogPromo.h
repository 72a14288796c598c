#pragma once
// A promotion of the server's list without a window of its own that opens
// one dialog through the popup queue. One class for the rows that differ
// only in their strings: each row is a class name the scheduler looks up
// (with its one instance under "view.popups.promos::" + that name, whose
// placement row it keeps), its promo code and its dialog.

#include <memory>
#include <string>

#include "view/popups/promos/OffscreenPromo.h"

class DialogPromo : public OffscreenPromo {
public:
    struct Row {
        const char* className;
        const char* code;
        const char* dialog;
    };
    // The not-enough-credits offer.
    static constexpr Row OUT_OF_CREDITS{"OutOfCreditsPromo", "out_of_credits",
                                        "view.popups.common::NotEnoughCreditsDialog"};
    // The VIP status table.
    static constexpr Row VIP{"VipPromo", "vip", "view.popups.common::VIPDialog"};

    // The one instance of a row's class.
    static std::shared_ptr<DialogPromo> getInstance(const Row& row);

    DialogPromo(bool flag, const Row& row);

    const Row& row() const { return row_; }
    std::string code() const override { return row_.code; }
    bool isConditionsFulfilled(const std::string&) override { return true; }
    void showPromo() override;

private:
    Row row_;
};
