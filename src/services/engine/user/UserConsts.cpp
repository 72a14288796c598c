/*
 * A linear search over the three names in updatePhotoFields decides the photo test.
 */
#include "engine/user/UserConsts.h"

#include <algorithm>

bool UserConsts::isPhotoField(std::string_view field) {
    return std::find(updatePhotoFields.begin(), updatePhotoFields.end(), field) != updatePhotoFields.end();
}
