/*
 * Pairs base class names with this product's variants in one fixed table and turns rows into class
 * entries on request. Both forms of install and define build their entries through the same
 * helper; they differ in which rows they take and in whether the entry is pushed to the
 * framework's class list. variantOf only reads the table, so its answer is the same before and
 * after an install.
 */
#include "ProductVariants.h"

#include "Framework.h"

const std::vector<ProductVariants::Row>& ProductVariants::rows() {
    static const std::vector<Row> table{
        {"view.gui.lobby::Lobby", "view.gui.lobby::LobbyTandrimo"},
        {"view.gui.common.statusbar::MenuStatusBarDialog", "view.gui.common.statusbar::MenuStatusBarDialogTouch169"},
        {"view.gui.common.statusbar::HintDialog", "view.gui.common.statusbar::HintDialogTandrimo"},
        {"view.popups.common::BuyDoneDialog", "view.popups.common::BuyDoneDialogTandrimo"},
        {"view.popups.common::FriendsPopup", "view.popups.common::FriendsPopupTandrimo"},
        {"view.popups.common::GiftCenterDialog", "view.popups.common::GiftCenterDialogTandrimo"},
        {"view.popups.common::InformationPopup", "view.popups.common::InformationPopupTandrimo"},
        {"view.popups.common::InviteFriends", "view.popups.common::InviteFriendsTandrimo"},
        {"view.popups.common::UserInfoPopup", "view.popups.common::UserInfoPopupTandrimo"},
        {"view.popups.common.kassa::Kassa", "view.popups.common.kassa::KassaTandrimo"},
        {"view.popups.common.profile::Profile", "view.popups.common.profile::ProfileTandrimo"},
        {"view.popups.common.profile::ProfilePageCollection",
         "view.popups.common.profile::ProfilePageCollectionTandrimo"},
        {"view.popups.system::ChooseLanguageDialog", "view.popups.system::ChooseLanguageDialogTandrimo"},
        {"view.popups.system::DoubleReloadDialog", "view.popups.system::DoubleReloadDialogTandrimo"},
        {"view.popups.system::GameUpdatingDialog", "view.popups.system::GameUpdatingDialogTandrimo"},
        {"view.popups.system::Message", "view.popups.system::MessageTandrimo"},
        {"view.popups.system::PermissionsJoinFriendsDialog",
         "view.popups.system::PermissionsJoinFriendsDialogTandrimo"},
        {"view.popups.system::PermissionsTimeForUpdateDialog",
         "view.popups.system::PermissionsTimeForUpdateDialogTandrimo"},
        {"view.popups.system::SupportDialog", "view.popups.system::SupportDialogTandrimo"},
    };
    return table;
}

namespace {
// Looks up the maker joined under the variant's own name, so the row's variant text must match the
// joining name exactly.
LibraryClassPtr defined(const ProductVariants::Row& row) {
    return LibraryClass::define(row.variant, LibraryClass::joined(row.variant));
}
}  // namespace

void ProductVariants::install() {
    // Nothing here looks for entries already in the list, so a second call without a reset pushes
    // every row again.
    for (const Row& row : rows()) Framework::libraryClasses().push(defined(row));
}

void ProductVariants::install(const std::string& base) {
    for (const Row& row : rows())
        if (base == row.base) Framework::libraryClasses().push(defined(row));
}

void ProductVariants::define(const std::string& base) {
    for (const Row& row : rows())
        if (base == row.base) defined(row);
}

std::string ProductVariants::variantOf(const std::string& base) {
    // Whole names are compared: "view.popups.system::Message" gives
    // "view.popups.system::MessageTandrimo", while a name without a row comes back unchanged. The
    // suffix varies between rows, so it cannot simply be appended.
    for (const Row& row : rows())
        if (base == row.base) return row.variant;
    return base;
}
