/*
 * Fills display objects from a player's fields, with one path for vector containers and one for
 * texture sprites. Binding stores the object by name and fills it at once, photos included; update
 * walks the bound objects again and refreshes photos on request. Both paths find elements by name
 * in the tree, write the texts from shared tables, then rebuild the photo holders. Pictures, frame
 * art and the country switch come through static hooks, which reset sets to their defaults for all
 * instances together.
 */
#include "engine/user/UserSprite.h"

#include "engine/classes/Countries.h"
#include "engine/classes/Locale.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/managers/ResourceManager.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/user/GameAvatars.h"
#include "engine/user/User.h"
#include "model/common/ResourcesConfig.h"
#include "model/common/Settings.h"
#include "rt/core/StaticState.h"
#include "rt/core/Value.h"
#include "rt/scene/Image.h"
#include "rt/text/TextField.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"

namespace {

const rt::StaticState::Join joinReset{"UserSprite", &UserSprite::reset};

// Pairs an element name with the getter for its text. The getter is a plain function pointer, so
// the lambdas in the tables cannot capture anything and take the player as an argument.
struct TextElement {
    const char* name;
    std::string (*read)(User&);
};
const TextElement kTexts[] = {
    {"nameHolder", [](User& u) { return u.firstName(); }},
    {"lastnameHolder", [](User& u) { return u.lastName(); }},
    {"fullnameHolder", [](User& u) { return u.fullName(); }},
    {"nickHolder", [](User& u) { return u.nickname(); }},
    {"statusHolder", [](User& u) { return u.gameStatus(); }},
    {"gameAgeHolder", [](User& u) { return u.gameAge(); }},
    {"gameCurrentLocationHolder", [](User& u) { return u.gameCurrentLocation(); }},
};
// Written only for players whose isApp is set; for others these elements keep whatever text they
// already show.
const TextElement kAppTexts[] = {
    {"levelHolder", [](User& u) { return std::to_string(u.level()); }},
    {"ratingHolder", [](User& u) { return rt::numberToString(u.rating()); }},
};

template <class T>
std::shared_ptr<T> findList(rt::vector::Container& o, const std::string& name) {
    // The cast applies to the first element found under the name. If that one is of another type
    // the result is null, and a later element of the same name is not tried.
    return std::dynamic_pointer_cast<T>(UserSprite::searchForElement(o, name));
}
template <class T>
std::shared_ptr<T> findGpu(rt::Sprite& o, const std::string& name) {
    return std::dynamic_pointer_cast<T>(UserSprite::searchForElementGpu(o, name));
}

void setListText(rt::vector::Container& o, const char* name, const std::string& text) {
    if (auto field = findList<rt::vector::TextField>(o, name)) Locale::applyText(field, rt::Value(text));
}
void setGpuText(rt::Sprite& o, const char* name, const std::string& text) {
    if (auto field = findGpu<rt::TextField>(o, name)) field->setText(text);
}

// A rectangle of the holder's size, filled at an alpha (0: fully transparent).
std::shared_ptr<rt::vector::Sprite> rectangle(double w, double h, uint32_t rgb, double alpha) {
    auto s = std::make_shared<rt::vector::Sprite>();
    s->graphics().beginFill(rgb, alpha);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

void removeNamed(rt::vector::Container& c, const std::string& name) {
    // Looks at direct children only. The photo and flag code calls it before adding a child of the
    // same name, so repeated refreshes do not stack copies.
    if (auto child = c.getChildByName(name)) c.removeChild(child.get());
}

}  // namespace

void UserSprite::reset() {
    loadPicture = [](const Target& container, const std::string& path, bool centred) {
        std::visit(
            [&](const auto& target) {
                // The last argument is the opposite of centred: photos pass true and then false,
                // the country flag passes false and then true.
                SourcesManager::getInstance().getImage(SourcesManager::ImageTarget(target), path, centred, !centred);
            },
            container);
    };
    frameArt = [](bool reportMissing) {
        return ResourceManager::getInstance().getSourceByClass("PhotoHolderSprite", "Dialogs", "", true, reportMissing);
    };
    useCountries = [] { return Settings::USE_COUNTRIES(); };
}

namespace {
// Runs reset during static initialisation, so the hooks have their defaults without an explicit
// call. The comma expression yields true merely to give the constant a value.
const bool kDefaults = (UserSprite::reset(), true);
}

void UserSprite::addUserSprite(const rt::vector::DisplayObjectPtr& object, bool removeFromListByName) {
    if (!object) return;
    if (removeFromListByName) removeUserSpriteByName(object->name());
    // The map shares ownership, so the object stays alive until it is unbound or replaced. An
    // object that is not a container is registered as well, but nothing in it is filled.
    bound_[object->name()] = Bound{object, nullptr};
    if (auto c = std::dynamic_pointer_cast<rt::vector::Container>(object)) updateUserSprite(c, true);
}

void UserSprite::addUserSprite(const rt::DisplayObjectPtr& object, bool removeFromListByName) {
    if (!object) return;
    if (removeFromListByName) removeUserSpriteByName(object->name());
    // Both display trees share one name map: binding a texture object also replaces a vector
    // object of the same name.
    bound_[object->name()] = Bound{nullptr, object};
    if (auto s = std::dynamic_pointer_cast<rt::Sprite>(object)) updateUserSpriteGpu(s, true);
}

// With part set, every binding whose name contains the text goes: "ab" removes "ab" and "xab1". An
// empty text is contained in every name, so it clears the whole map.
void UserSprite::removeUserSpriteByName(const std::string& name, bool part) {
    if (!part) {
        bound_.erase(name);
        return;
    }
    for (auto it = bound_.begin(); it != bound_.end();)
        it = it->first.find(name) != std::string::npos ? bound_.erase(it) : std::next(it);
}

void UserSprite::update(bool updatePhotos) {
    // A filler may bind or unbind (a screen reacting to the update event): walk a copy.
    auto bound = bound_;
    // The copy holds shared pointers, so an object unbound during the walk stays alive and is
    // still updated this time. One bound during the walk is not visited, but addUserSprite has
    // already filled it.
    for (auto& [name, b] : bound) {
        if (auto c = std::dynamic_pointer_cast<rt::vector::Container>(b.list)) updateUserSprite(c, updatePhotos);
        if (auto s = std::dynamic_pointer_cast<rt::Sprite>(b.gpu)) updateUserSpriteGpu(s, updatePhotos);
    }
}

rt::vector::DisplayObjectPtr UserSprite::searchForElement(const rt::vector::Container& object,
                                                          const std::string& name) {
    // Direct children are tested before any subtree, then the search goes depth first in child
    // order. The starting object's own name is never tested.
    if (auto direct = object.getChildByName(name)) return direct;
    for (int i = 0; i < object.numChildren(); ++i)
        if (auto* c = dynamic_cast<rt::vector::Container*>(object.getChildAt(i).get()))
            if (auto hit = searchForElement(*c, name)) return hit;
    return nullptr;
}

rt::DisplayObjectPtr UserSprite::searchForElementGpu(const rt::Sprite& object, const std::string& name) {
    if (auto direct = object.getChildByName(name)) return direct;
    for (int i = 0; i < object.numChildren(); ++i)
        if (auto* s = dynamic_cast<rt::Sprite*>(object.getChildAt(i).get()))
            if (auto hit = searchForElementGpu(*s, name)) return hit;
    return nullptr;
}

// A known avatar wins over the photo: a known name "cat" would give "avatars/cat.png". Otherwise
// the photo property is used; it may be empty, and callers then load nothing.
std::string UserSprite::avatarPicture() {
    std::string avatar = user_.gameAvatar();
    if (GameAvatars::isKnown(avatar)) return "avatars/" + avatar + ".png";
    return user_.get("photo").toString();
}

void UserSprite::fillTextsList(rt::vector::Container& o) {
    for (const auto& t : kTexts) setListText(o, t.name, t.read(user_));
    // Filled for every player, unlike the level and rating, and only in vector trees: the texture
    // path has no counterpart.
    setListText(o, "bingoCount", rt::numberToString(user_.bingoCount()));
    if (user_.isApp())
        for (const auto& t : kAppTexts) setListText(o, t.name, t.read(user_));
}

void UserSprite::updateUserSprite(const std::shared_ptr<rt::vector::Container>& object, bool updatePhotos) {
    if (!object) return;
    fillTextsList(*object);
    if (updatePhotos) photosList(*object);
    // Sent last, so listeners find the new texts in place, and sent even when the photos were not
    // refreshed. Pictures requested through loadPicture may still be on their way.
    object->dispatchEventWith(EVENT_SPRITE_UPDATED);
}

void UserSprite::photosList(rt::vector::Container& o) {
    std::string photo = user_.get("photo").toString();
    // Without a photo the progress indicators stay as they are.
    if (!photo.empty()) {
        if (auto loader = searchForElement(o, "progressLoader")) loader->setVisible(false);
        if (auto small = searchForElement(o, "progressLoaderSmall")) {
            small->setVisible(false);
            if (auto clip = std::dynamic_pointer_cast<rt::vector::MovieClip>(small)) clip->stop();
        }
    }
    // Returns the frame art scaled to the holder's width, or a transparent rectangle of the
    // holder's size when there is no art, so a picture still has a container to load into. A frame
    // number of 0 leaves the clip on its current frame.
    auto frame = [](rt::vector::Container& holder, bool report, int frameNumber) -> rt::vector::DisplayObjectPtr {
        double w = holder.width(), h = holder.height();
        rt::vector::DisplayObjectPtr art = frameArt ? frameArt(report) : nullptr;
        if (art) {
            // A holder 100 wide with art 50 wide gives a scale of 2. The test keeps an empty piece
            // of art from causing a division by zero.
            if (art->width() > 0) art->setScale(w / art->width());
            if (frameNumber > 0)
                if (auto clip = std::dynamic_pointer_cast<rt::vector::MovieClip>(art)) clip->gotoAndStop(frameNumber);
            return art;
        }
        auto blank = rectangle(w, h, 0x000000, 0);
        blank->setMouseEnabled(false);
        return blank;
    };
    if (auto holder = findList<rt::vector::Container>(o, "photoHolder")) {
        if (!user_.isFrameworkUser()) {
            std::string id = user_.externalID();
            // The click layer is named after the player's id, so the layer from the last refresh
            // is found and removed here before the holder is measured for the new one.
            removeNamed(*holder, id);
            auto layer = rectangle(holder->width(), holder->height(), 0x000000, 0.1);
            layer->setName(id);
            layer->setButtonMode(true);
            layer->setUseHandCursor(true);
            // The id is captured by value, so the handler does not depend on this object or on the
            // player still existing when the click comes.
            layer->addEventListener("click", [id](rt::Event&) {
                EventDispatcherFW::dispatchEventWith(EVENT_USER_PHOTO_CLICKED, rt::Value::object({{"uid", id}}));
            });
            holder->addChild(layer);
        }
        // The old art goes before frame measures the holder, so its size cannot affect the new
        // scale.
        removeNamed(*holder, "photoHolderSprite");
        auto art = frame(*holder, false, 0);
        art->setName("photoHolderSprite");
        // The art is added after the click layer and lies above it, so it gives up mouse input
        // rather than take the clicks meant for the layer.
        if (auto io = std::dynamic_pointer_cast<rt::vector::InteractiveObject>(art)) io->setMouseEnabled(false);
        holder->addChild(art);
        std::string picture = avatarPicture();
        auto target = std::dynamic_pointer_cast<rt::vector::Container>(art);
        if (!picture.empty() && target && loadPicture) loadPicture(target, picture, true);
    }
    if (auto holder = findList<rt::vector::Container>(o, "photoHolderSocialNetwork")) {
        removeNamed(*holder, "photoHolderSprite");
        // The frame follows the sex code: 0 shows frame 1, 1 shows frame 2 and 2 shows frame 3.
        // Unlike the holder above, missing art is reported here.
        auto art = frame(*holder, true, user_.sex() + 1);
        art->setName("photoHolderSprite");
        holder->addChild(art);
        std::string social = user_.photoSocial();
        auto target = std::dynamic_pointer_cast<rt::vector::Container>(art);
        if (!social.empty() && target && loadPicture) loadPicture(target, social, true);
    }
    // Looked up among the direct children only, while the holders are searched through the whole
    // tree.
    auto rim = o.getChildByName("mcObvodka");
    std::string country = user_.gameCountry();
    // The rim is shown together with a flag and hidden when countries are off or the country is
    // unknown. If the country is known but there is no flag holder, the rim keeps its current
    // state.
    if (useCountries && useCountries() && Countries::isKnown(country)) {
        if (auto holder = findList<rt::vector::Container>(o, "countryFlagHolder")) {
            if (rim) rim->setVisible(true);
            removeNamed(*holder, "countryFlagHolderSprite");
            auto flag = rectangle(holder->width(), holder->height(), 0x000000, 0);
            flag->setName("countryFlagHolderSprite");
            holder->addChild(flag);
            // The country code is the file name: "usa" loads "countries/usa.png". The transparent
            // rectangle gives the picture a container of the holder's size.
            if (loadPicture)
                loadPicture(std::shared_ptr<rt::vector::Container>(flag), "countries/" + country + ".png", false);
        }
    } else if (rim) {
        rim->setVisible(false);
    }
}

// Follows the vector path with the same text tables, but sends no update event.
void UserSprite::updateUserSpriteGpu(const rt::SpritePtr& object, bool updatePhotos) {
    if (!object) return;
    for (const auto& t : kTexts) setGpuText(*object, t.name, t.read(user_));
    if (user_.isApp())
        for (const auto& t : kAppTexts) setGpuText(*object, t.name, t.read(user_));
    if (updatePhotos) photosGpu(*object);
}

// Expects the nesting that createGpuPhotoHolder builds: the holder, then "photoHolderSprite", then
// "photoHolderImage". If either of the first two is missing nothing changes; a missing image is
// simply added.
void UserSprite::photoHolderGpu(rt::Sprite& object, const char* holderName, const std::string& picture) {
    auto holder = findGpu<rt::Sprite>(object, holderName);
    if (!holder) return;
    auto inner = std::dynamic_pointer_cast<rt::Sprite>(holder->getChildByName("photoHolderSprite"));
    if (!inner) return;
    // Measured before the old image is removed, because in a holder from createGpuPhotoHolder that
    // image is all that gives the inner sprite its width. Read later, it would leave the new image
    // unscaled.
    double w = inner->width();
    if (auto old = inner->getChildByName("photoHolderImage")) inner->removeChild(old, true);
    // This built-in picture is put in place first, so the holder shows something while the
    // player's picture loads, and keeps showing it when there is none.
    rt::TexturePtr avatar = user_.sex() == 1 ? ResourcesConfig::avaFemale() : ResourcesConfig::avaMale();
    auto image = rt::make<rt::Image>(avatar);
    if (image->width() > 0 && w > 0) image->setScale(w / image->width());
    image->setName("photoHolderImage");
    inner->addChild(image);
    if (!picture.empty() && loadPicture) loadPicture(inner, picture, true);
}

void UserSprite::photosGpu(rt::Sprite& object) {
    photoHolderGpu(object, "photoHolder", avatarPicture());
    photoHolderGpu(object, "photoHolderSocialNetwork", user_.photoSocial());
}

rt::SpritePtr UserSprite::createGpuPhotoHolder(double width, double height, bool socialNetworkHolder) {
    // The image reserves the width that photoHolderGpu later fits the avatar to. Sizes lose their
    // fraction, so 64.9 becomes 64.
    auto image = rt::make<rt::Image>(rt::Texture::fromColor(static_cast<int>(width), static_cast<int>(height), 0));
    image->setName("photoHolderImage");
    auto inner = rt::make<rt::Sprite>();
    inner->setName("photoHolderSprite");
    inner->addChild(image);
    auto holder = rt::make<rt::Sprite>();
    holder->setName(socialNetworkHolder ? "photoHolderSocialNetwork" : "photoHolder");
    holder->addChild(inner);
    return holder;
}
