/*
 * Extends the base's lookup with the collection cards and three further buttons, and opens their
 * bubble upwards where needed.
 */
#include "view/gui/common/statusbar/HintDialogTandrimo.h"

#include "GameFacade.h"
#include "model/game/slots/GameModel.h"
#include "rt/vector/Container.h"

// The product's variant joins the class list here; ProductVariants chooses it.
static const LibraryClass::Join joinClass{HintDialogTandrimo::QUALIFIED_NAME, &UIContainer::make<HintDialogTandrimo>};

// The base runs first: it resets ifTxtMessage, so the tokens set here are translated.
void HintDialogTandrimo::prepare(const rt::vector::DisplayObjectPtr& button) {
    HintDialog::prepare(button);
    if (!button) return;
    const std::string& name = button->name();
    if (name == "collectionSubject") {
        messageTxt = "collection_hint";
        const GameModel* model = GameFacade::model();
        const size_t cards = model ? model->cardsIds().size() : 0;
        // Stays -1 without a grandparent, and then only a single card gives "Up".
        int index = -1;
        if (auto* parent = button->parent())
            if (auto* holder = parent->parent()) index = holder->getChildIndex(parent);
        // With five cards, index 3 opens upwards and index 2 does not.
        if (cards == 1 || (cards > 2 && index > 2)) typeDialogPrefix_ = "Up";
    } else if (name == "btnCollections" || name == "btnTourney" || name == "btnQuest") {
        messageTxt = "COMING SOON";
        typeDialogPrefix_ = "Up";
    }
}
