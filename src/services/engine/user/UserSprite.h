#pragma once
// The display objects bound to one player: each is registered under its name
// (a second object of that name replaces the first) and its children of the
// agreed names (name, level, photo holders, flag ...) are filled from the
// player at once and again after every change of the player's fields; photos
// only for the photo fields. One filler per display tree; elements missing or
// of the wrong kind are skipped.
//
// Pictures, the frame art and the own player's id come through hooks the
// framework installs (the defaults: the sources manager, the resource manager,
// none).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "rt/scene/Sprite.h"
#include "rt/vector/Container.h"

class User;

class UserSprite {
public:
    using Target = std::variant<std::shared_ptr<rt::vector::Container>, rt::SpritePtr>;
    // Loads a picture into the container (everything inside it replaced when it arrives).
    static inline std::function<void(const Target& container, const std::string& path, bool centred)> loadPicture;
    // The frame art of photo holders ("PhotoHolderSprite" of "Dialogs"); null when missing.
    static inline std::function<rt::vector::DisplayObjectPtr(bool reportMissing)> frameArt;
    static inline std::function<bool()> useCountries;
    static void reset();

    static constexpr const char* EVENT_SPRITE_UPDATED = "User::EVENT_SPRITE_UPDATED";
    static constexpr const char* EVENT_USER_PHOTO_CLICKED = "User::EVENT_USER_PHOTO_CLICKED";

    explicit UserSprite(User& user) : user_(user) {}

    void addUserSprite(const rt::vector::DisplayObjectPtr& object, bool removeFromListByName = false);
    void addUserSprite(const rt::DisplayObjectPtr& object, bool removeFromListByName = false);
    void removeUserSpriteByName(const std::string& name, bool part = false);
    void update(bool updatePhotos = false);
    void updateUserSprite(const std::shared_ptr<rt::vector::Container>& object, bool updatePhotos = false);
    void updateUserSpriteGpu(const rt::SpritePtr& object, bool updatePhotos = false);
    size_t size() const { return bound_.size(); }
    bool isBound(const std::string& name) const { return bound_.count(name) > 0; }

    static rt::SpritePtr createGpuPhotoHolder(double width, double height, bool socialNetworkHolder = true);
    static rt::vector::DisplayObjectPtr searchForElement(const rt::vector::Container& object, const std::string& name);
    static rt::DisplayObjectPtr searchForElementGpu(const rt::Sprite& object, const std::string& name);

private:
    struct Bound {
        rt::vector::DisplayObjectPtr list;
        rt::DisplayObjectPtr gpu;
    };
    void fillTextsList(rt::vector::Container& object);
    void photosList(rt::vector::Container& object);
    void photosGpu(rt::Sprite& object);
    void photoHolderGpu(rt::Sprite& object, const char* holderName, const std::string& picture);
    std::string avatarPicture();

    User& user_;
    std::map<std::string, Bound> bound_;
};
