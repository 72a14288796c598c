/*
 * Takes a banner's display object as a child and ignores a banner that has no container.
 */
#include "view/gui/lobby/eventcenter/EventCenterViewDisplayList.h"

#include "view/gui/lobby/eventcenter/EventBanner.h"

EventCenterViewDisplayList::EventCenterViewDisplayList() { setName(NAME); }

void EventCenterViewDisplayList::addBanner(EventBanner& banner) {
    if (auto c = banner.container()) addChild(c);
}
