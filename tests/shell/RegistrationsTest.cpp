/*
 * Checks the registries behind product variants, lobby dialogs and promotions against the tables
 * that name their entries. The registries are process-wide, so what a test installs or joins stays
 * until rt::StaticState::resetAll(). Two tests call that reset themselves, to show that it undoes
 * what was added at run time yet keeps the joins the classes made for themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "Framework.h"
#include "ProductVariants.h"
#include "engine/display/DialogClasses.h"
#include "framework/LibraryClasses.h"
#include "model/common/Settings.h"
#include "rt/core/StaticState.h"
#include "view/gui/lobby/LobbyDialogs.h"
#include "view/popups/promos/IPromo.h"
#include "view/popups/promos/PromoClasses.h"

// The classes join their registries from their own files; the tables name
// them. A join that is missing, or lost at the reset, leaves a name without
// its class: the base in its variant's place, a placeholder in the lobby's
// lists, a promo code skipped.

namespace {

class RegistrationsTest : public ::testing::Test {
protected:
    // The product name decides the variant: "tandrimo" gives the suffix "Tandrimo", so Kassa is
    // replaced by KassaTandrimo.
    void SetUp() override { Settings::setSetting("PNAME", "tandrimo"); }
};

TEST_F(RegistrationsTest, EveryVariantOfTheTableIsJoinedAndTakesItsBasesPlaceThroughEveryReset) {
    // The second round repeats the checks on the state the reset leaves behind.
    for (int round = 0; round < 2; ++round) {
        for (const auto& row : ProductVariants::rows()) {
            SCOPED_TRACE(row.variant);
            const std::string suffixed = std::string(row.base) + Settings::PNAME_UCFIRST();
            // Where the variant is not the base's name plus the product suffix, the base asks the table.
            const std::string lookedUp = suffixed == row.variant ? suffixed : row.variant;
            EXPECT_EQ(ProductVariants::variantOf(row.base), row.variant);
            // Has to come before install(). In round two it also proves that the reset removed the
            // class installed in round one.
            EXPECT_FALSE(Framework::libraryClasses().getClassByName(lookedUp)) << "registered before the table";
            ProductVariants::install(row.base);
            LibraryClassPtr cls = Framework::libraryClasses().getClassByName(lookedUp);
            // Fatal on purpose: the next check dereferences cls.
            ASSERT_TRUE(cls);
            EXPECT_TRUE(cls->create) << "no maker joined";
        }
        rt::StaticState::resetAll();
        // Set again after the reset, so that round two and the check after the loop run under the
        // same product.
        Settings::setSetting("PNAME", "tandrimo");
    }
    EXPECT_EQ(ProductVariants::variantOf("view.popups.common::VIPDialog"), "view.popups.common::VIPDialog");
}

TEST_F(RegistrationsTest, OneBaseInstallsOnlyItsOwnVariant) {
    ProductVariants::install("view.popups.common.kassa::Kassa");
    EXPECT_TRUE(Framework::libraryClasses().getClassByName("view.popups.common.kassa::KassaTandrimo"));
    EXPECT_FALSE(Framework::libraryClasses().getClassByName("view.popups.system::MessageTandrimo"));
    ProductVariants::install("view.popups.common::VIPDialog");  // no row: nothing
    // A count of one shows both that the registry began empty and that the base without a row
    // added nothing.
    EXPECT_EQ(Framework::libraryClasses().size(), 1u);
}

TEST_F(RegistrationsTest, EveryEntryOfTheLobbysListsIsItsJoinedClassOrSwitchedOff) {
    for (const auto* list : {&LobbyDialogs::dialogList(), &LobbyDialogs::popupRegistrations()})
        for (const auto& entry : *list) {
            SCOPED_TRACE(entry.qualifiedName);
            // Exactly one of the two flags holds, so an entry that is neither or both fails.
            EXPECT_NE(entry.built, entry.givesNone);
            // Works in both directions: a built entry needs a joined class, and a switched-off one
            // must have none.
            EXPECT_EQ(DialogClasses::find(entry.qualifiedName) != nullptr, entry.built);
            EXPECT_TRUE(entry.instance);
        }
}

TEST_F(RegistrationsTest, AStandInTakesAPromotionsNameUntilTheReset) {
    // Its answers hardly matter, as the test compares only the object's identity.
    struct StandIn : IPromo {
        bool isConditionsFulfilled(const std::string&) override { return false; }
        void showPromo() override {}
        std::string code() const override { return "vip"; }
        std::shared_ptr<PromoData> promoData() const override { return nullptr; }
        void setPromoData(std::shared_ptr<PromoData>) override {}
        std::string placeFromPopupShowed() const override { return ""; }
        void setPlaceFromPopupShowed(const std::string&) override {}
        void onBannerClicked() override {}
        void destruct() override {}
    };
    const PromoClasses::Maker* own = PromoClasses::find("VipPromo");
    ASSERT_TRUE(own) << "the class joins from its own file";
    auto standIn = std::make_shared<StandIn>();
    // The maker captures one shared object and returns it on every call, which is what lets the
    // next line compare pointers.
    PromoClasses::join("VipPromo", [standIn] { return standIn; });
    EXPECT_EQ((*PromoClasses::find("VipPromo"))(), standIn);
    rt::StaticState::resetAll();
    ASSERT_TRUE(PromoClasses::find("VipPromo"));
    EXPECT_EQ(PromoClasses::find("VipPromo"), own);
}

}  // namespace
