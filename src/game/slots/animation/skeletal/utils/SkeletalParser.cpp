/*
 * Turns archive bytes into skeletons that can be asked for by name, through three maps. `parse`
 * files a converter in `pending` under a fresh id; its event leads to `onConverted` or `onError`,
 * which take it out again. A converted bundle goes into `bundles`, and a holder made from it, at
 * once with preload or else at a look-up that finds none, goes into `holders`. `getSkeleton`
 * builds each instance over the holder's data, so instances of one holder share it.
 */
#include "slots/animation/skeletal/utils/SkeletalParser.h"

#include <string_view>

#include "engine/debug/Debug.h"
#include "rt/core/StaticState.h"

namespace {
struct Registry {
    std::map<std::string, SkeletalAssetBundlePtr> bundles;
    std::map<std::string, SkeletalVOPtr> holders;
    // Conversions still running, by id; each stays alive here until it reports.
    std::map<uint64_t, ZipToSkeletalAssetConverterPtr> pending;
    uint64_t nextId = 1;
};
Registry& registry() {
    static Registry r;
    return r;
}

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

// Takes a conversion out of the registry and cleans it.
ZipToSkeletalAssetConverterPtr take(uint64_t id) {
    auto& pending = registry().pending;
    auto it = pending.find(id);
    if (it == pending.end()) return nullptr;
    // The copy keeps the converter alive past the erase; `onConverted` and `onError` call its
    // `clean` themselves.
    auto c = it->second;
    pending.erase(it);
    return c;
}
}  // namespace

static const rt::StaticState::Join joinReset{"SkeletalParser", &SkeletalParser::reset};

void SkeletalParser::parse(const std::string& name, const rt::Bytes& bytes, bool preload) {
    auto& r = registry();
    uint64_t id = r.nextId++;
    auto converter = std::make_shared<ZipToSkeletalAssetConverter>(name, preload);
    // Filed before `convert`, which reports a bad archive before it returns: `onError` must
    // already find the id.
    r.pending[id] = converter;
    // The listeners hold the id and not the converter, which would otherwise own itself through
    // its own listener.
    converter->addEventListener(ZipToSkeletalAssetConverter::CONVERTED, [id](rt::Event&) { onConverted(id); });
    converter->addEventListener(ZipToSkeletalAssetConverter::ERROR, [id](rt::Event&) { onError(id); });
    converter->convert(bytes);
}

void SkeletalParser::onConverted(uint64_t id) {
    auto c = take(id);
    if (!c) return;  // removed meanwhile
    // Copied out first, since `clean` drops the converter's bundle and clears its name.
    auto bundle = c->bundle();
    std::string name = c->name();
    bool preload = c->preload();
    c->clean();
    if (!bundle || !bundle->complete()) return;
    auto& r = registry();
    // The replaced bundle and holder are not emptied: instances made from them
    // keep them alive and they go with the last one.
    r.bundles[name] = bundle;
    if (preload) {
        std::string why;
        if (auto vo = createSkeletalVO(*bundle, &why)) {
            r.holders[name] = vo;
        } else {
            // The next look-up reads the new bundle again and reports it.
            r.holders.erase(name);
            Debug::warn("SkeletalParser::parse - skeleton " + quoted(name) + " does not read: " + why);
        }
    }
}

void SkeletalParser::onError(uint64_t id) {
    if (auto c = take(id)) c->clean();
}

SkeletalVOPtr SkeletalParser::createSkeletalVO(const SkeletalAssetBundle& bundle, std::string* why) {
    // The bytes need not end in a zero, so both texts are passed with their size.
    std::string_view atlasText(reinterpret_cast<const char*>(bundle.atlas.data()), bundle.atlas.size());
    // Every page of the atlas is the bundle's one image, whatever the atlas calls it.
    auto atlas = std::make_shared<rt::TextureAtlas>(bundle.bitmap, std::string(atlasText));
    auto json = std::make_shared<rt::skeletal::SkeletonJson>(atlas);
    auto data =
        json->readSkeletonData(std::string_view(reinterpret_cast<const char*>(bundle.json.data()), bundle.json.size()));
    if (!data) {
        if (why) *why = json->error();
        return nullptr;
    }
    return std::make_shared<SkeletalVO>(atlas, json, data);
}

rt::skeletal::SkeletonAnimationPtr SkeletalParser::getSkeleton(const std::string& name) {
    auto& r = registry();
    SkeletalVOPtr vo;
    // A holder answers without touching the bundle; a failed reading is not remembered, so the
    // next call tries again.
    if (auto h = r.holders.find(name); h != r.holders.end()) vo = h->second;
    if (!vo) {
        auto b = r.bundles.find(name);
        if (b == r.bundles.end()) {
            Debug::error("SkeletalParser::getSkeleton - No asset's bundle with name " + quoted(name));
            return nullptr;
        }
        std::string why;
        vo = createSkeletalVO(*b->second, &why);
        if (!vo) {
            Debug::error("SkeletalParser::getSkeleton - Skeletal data is null with name " + quoted(name));
            if (!why.empty()) Debug::warn("SkeletalParser::getSkeleton - " + why);
            return nullptr;
        }
        r.holders[name] = vo;
    }
    return rt::make<rt::skeletal::SkeletonAnimation>(vo->data());
}

void SkeletalParser::removeAt(const std::string& name) {
    auto& r = registry();
    if (auto h = r.holders.find(name); h != r.holders.end()) {
        // Unlike a replacement in `onConverted`, removal empties the shared data, which reaches
        // the instances still using it.
        auto vo = h->second;
        r.holders.erase(h);
        vo->empty();
    }
    if (auto b = r.bundles.find(name); b != r.bundles.end()) {
        auto bundle = b->second;
        r.bundles.erase(b);
        bundle->empty();
    }
    // Goes through the whole map, as one name can have several conversions running under different
    // ids.
    for (auto it = r.pending.begin(); it != r.pending.end();) {
        if (it->second->name() == name) {
            auto c = it->second;
            it = r.pending.erase(it);
            c->clean();
        } else {
            ++it;
        }
    }
}

void SkeletalParser::empty() {
    auto& r = registry();
    // Each map is moved out and cleared before its items are emptied, so a look-up made meanwhile
    // cannot return a half-emptied one.
    auto holders = std::move(r.holders);
    r.holders.clear();
    for (auto& [n, vo] : holders) vo->empty();
    auto bundles = std::move(r.bundles);
    r.bundles.clear();
    for (auto& [n, b] : bundles) b->empty();
    auto pending = std::move(r.pending);
    r.pending.clear();
    for (auto& [id, c] : pending) c->clean();
}

SkeletalAssetBundlePtr SkeletalParser::bundle(const std::string& name) {
    auto& b = registry().bundles;
    auto it = b.find(name);
    return it == b.end() ? nullptr : it->second;
}

SkeletalVOPtr SkeletalParser::holder(const std::string& name) {
    auto& h = registry().holders;
    auto it = h.find(name);
    return it == h.end() ? nullptr : it->second;
}

size_t SkeletalParser::pendingConversions() { return registry().pending.size(); }

void SkeletalParser::reset() {
    empty();
    // Ids restart at 1 only once `empty` has dropped the conversions that held the old ones.
    registry().nextId = 1;
}
