/*
 * Fills a popup from a collection code and closes it on its button. The code must be set with
 * setData before show(), which builds the episode from it and then writes the hall name, number,
 * picture and award. initialize() only prepares the button and the texts, since the episode is not
 * known there.
 */
#include "view/popups/common/EpisodeCompleteDialog.h"

#include "engine/classes/Locale.h"
#include "engine/classes/Tokens.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/managers/MouseManager.h"
#include "model/common/CommonVariables.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/TextField.h"
#include "view/popups/common/profile/Episode.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{EpisodeCompleteDialog::QUALIFIED_NAME, &EpisodeCompleteDialog::instance};

namespace {
using rt::vector::Container;
using rt::vector::DisplayObjectPtr;

}  // namespace

EpisodeCompleteDialog::EpisodeCompleteDialog(bool flag, std::string qualifiedName)
    : DialogOf(flag, std::move(qualifiedName)) {
    sourceClasses = {SYMBOL};
}

// Defined here, where Episode is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
EpisodeCompleteDialog::~EpisodeCompleteDialog() = default;

void EpisodeCompleteDialog::initialize(const DisplayObjectPtr& mc, const std::shared_ptr<Container>& customSprite) {
    PopupDisplayList::initialize(mc, customSprite);
    for (const char* name : {"title", "txt2", "txtVale"})
        if (auto* t = dynamic_cast<rt::vector::TextField*>(DialogArt::child(MC.list, name).get()))
            t->setMouseEnabled(false);
    auto btn = DialogArt::child(MC.list, "btn");
    if (auto* t = dynamic_cast<rt::vector::TextField*>(DialogArt::child(btn, "btnText").get()))
        t->setMouseEnabled(false);
    if (btn) {
        MouseManager::addDefaultMouseListenersForButton(btn, {rt::vector::MouseEvent::CLICK});
        // The listener holds the dialog weakly, because the button belongs to the dialog's own
        // look and a strong pointer would keep both alive.
        std::weak_ptr<UIContainer> weak = weak_from_this();
        btn->addEventListener(rt::vector::MouseEvent::CLICK, [weak](rt::Event&) {
            if (auto self = weak.lock()) self->hide();
        });
    }
}

void EpisodeCompleteDialog::show(bool fromPopupManager) {
    PopupDisplayList::show(fromPopupManager);
    if (!MC.list) return;
    // Replaces the episode of the previous show, which is destroyed by this assignment.
    episode_ = Episode::getByCode(collectionCode_);
    auto book = DialogArt::child(MC.list, "book");
    // The hall's code is looked up in the token table first; if that gives no string, the code
    // itself serves as the text key.
    const rt::Value nameToken = Tokens::items.isObject() ? Tokens::items.get(episode_->hallCode()) : rt::Value();
    DialogArt::setText(DialogArt::child(book, "txtNameRoom"),
                       Locale::T(nameToken.isString() ? nameToken.asString() : episode_->hallCode()));
    DialogArt::setText(DialogArt::child(book, "txtEpisode"), Locale::TEx("episode", episode_->index()));
    if (auto holder = std::dynamic_pointer_cast<Container>(DialogArt::child(book, "puzzleContainer")))
        episode_->addImageTo(holder);
    const rt::Value record =
        CommonVariables::Collections.isObject() ? CommonVariables::Collections.get(collectionCode_) : rt::Value();
    // A missing record or award is shown as "+0", while an award of 500 becomes "+500".
    const rt::Value award = record.isObject() ? record.get("award") : rt::Value();
    DialogArt::setText(DialogArt::child(MC.list, "txtVale"),
                       "+" + (award.isNull() || award.isUndefined() ? std::string("0") : award.toString()));
}
