#pragma once
// The lobby's layer on the vector list: the event-center banner view lives in
// its root element (`dialogList`) for the whole run. Placed from the stage's
// top-left corner at (POS_X, POS_Y) design units, moved right to the left edge
// of the centred 16:9 band on wider stages. Made hidden; no sounds.

#include <optional>

#include "engine/display/DialogOf.h"
#include "engine/display/EmptyUIContainerDisplayList.h"

class EventCenterContainer : public DialogOf<EventCenterContainer, EmptyUIContainerDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.gui.lobby::EventCenterContainer";
    static inline int POS_X = 0;
    static inline int POS_Y = 70;

    explicit EventCenterContainer(bool flag);

    void hide(bool fromPopupManager = false) override;
    void show(bool fromPopupManager = false) override;
    void onResize() override;
    virtual void dispose() {}

    // The banner view's width on the stage; none before the layer is built.
    static std::optional<double> scaledWidth();

    static void reset();
};
