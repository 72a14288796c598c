#include "engine/display/EmptyUIContainerDisplayList.h"
