/*
 * Asks the source at call time; the event stores no orientation itself.
 */
#include "engine/display/orientation/ManualOrientationEvent.h"

#include "engine/display/orientation/IManualOrientation.h"

std::string ManualOrientationEvent::orientation() const { return config_ ? config_->orientation() : std::string(); }
