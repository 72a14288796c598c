#include "engine/managers/assetsloader/handlers/PackSourceHandler.h"

#include <future>

#include "engine/debug/Debug.h"
#include "engine/managers/CacheManager.h"
#include "engine/managers/assetsloader/RawDataAsset.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "rt/codec/Amf3Reader.h"
#include "rt/codec/Lzma.h"
#include "rt/codec/Md5.h"
#include "rt/core/Runtime.h"
#include "rt/io/Storage.h"
#include "rt/io/WriteBatch.h"

namespace {
// A pack is at most the cap of an answer body; what it unpacks to is bounded too.
constexpr size_t kMaxUnpackedBytes = size_t{256} << 20;
}  // namespace

rt::Value PackSourceHandler::unpack(const rt::Bytes* bytes, std::string& why) {
    if (!bytes || bytes->empty()) {
        why = "Empty byteArray loaded!";
        return rt::Value::null();
    }
    rt::Decoded unpacked = rt::lzma::decompress(*bytes, kMaxUnpackedBytes);
    rt::amf3::ReadResult read;
    if (unpacked) read = rt::amf3::read(unpacked.bytes);
    if (!unpacked || !read.ok || !read.value.isObject()) {
        why = "Can't read object!";
        return rt::Value::null();
    }
    return read.value;
}

rt::Value PackSourceHandler::parseBites(const std::shared_ptr<rt::Bytes>& bytes) const {
    std::string why;
    rt::Value pack = unpack(bytes.get(), why);
    if (bytes) {
        bytes->clear();
        bytes->shrink_to_fit();
    }
    if (pack.isNull()) Debug::error("Pack [" + packName + "] error. " + why);
    return pack;
}

bool PackSourceHandler::saveToCache(const rt::Value& pack) const {
    CacheManager& cache = CacheManager::getInstance();
    rt::Value loaded = rt::Value::array();
    // The entries flushed together; the record only once they are all in place.
    // On a failure what was saved stays (the batch commits as it ends).
    rt::WriteBatch batch;
    if (const auto* members = pack.members()) {
        for (const auto& [path, entry] : *members) {
            if (!entry.isBytes()) {
                Debug::error("Pack [" + packName + "] error. Entry " + path + " holds no bytes");
                return false;
            }
            std::string id = rt::md5::hex(path);
            std::string result = cache.saveFileToCache(id, entry);
            if (result == CacheManager::FILE_NOT_SAVED_IO_ERROR ||
                result == CacheManager::FILE_NOT_SAVED_NO_FREE_SPACE) {
                Debug::error("Pack [" + packName + "] error. Entry " + path + " cannot be kept in the device cache: " +
                             (result == CacheManager::FILE_NOT_SAVED_NO_FREE_SPACE ? "the device storage is full"
                                                                                   : "the write failed"));
                return false;
            }
            loaded.push(id);
        }
    }
    if (!batch.commit()) {
        Debug::error("Pack [" + packName + "] error. Its entries cannot be kept in the device cache: " +
                     (rt::Storage::isNoSpaceError(batch.error()) ? "the device storage is full" : "the write failed"));
        return false;
    }
    SourcesManager::getInstance().setPackLoaded(packName, version, loaded);
    return true;
}

void PackSourceHandler::processSource(const AssetPtr& loaded) {
    if (switchedOnLength(loaded)) return;
    SourcesManager& sources = SourcesManager::getInstance();
    // A second request that shared this pack's download hears the first one's outcome.
    if (sources.isPackLoaded(packName, version)) {
        sourceReady();
        return;
    }
    auto raw = std::dynamic_pointer_cast<RawDataAsset>(loaded);
    std::shared_ptr<rt::Bytes> bytes = raw ? raw->data() : nullptr;
    struct Unpacked {
        rt::Value pack;
        std::string why;
    };
    // The bytes are only read there: a request that shares them may be unpacking them too.
    // Where no thread can be started the unpacking runs when the next turn asks for it.
    auto job = std::make_shared<std::future<Unpacked>>(
        std::async(std::launch::async | std::launch::deferred, [bytes]() mutable {
            Unpacked u;
            u.pack = unpack(bytes.get(), u.why);
            bytes.reset();
            return u;
        }));
    auto self = std::static_pointer_cast<PackSourceHandler>(shared_from_this());
    rt::Runtime::current().post([self, job, loaded] {
        Unpacked u = job->get();
        // Its bytes are gone either way: a retry after a failure fetches the pack again.
        release(loaded);
        self->install(std::move(u.pack), u.why);
    });
}

void PackSourceHandler::install(rt::Value pack, const std::string& why) {
    // A request that shared the download and finished first has installed it.
    if (SourcesManager::getInstance().isPackLoaded(packName, version)) {
        sourceReady();
        return;
    }
    if (pack.isNull()) Debug::error("Pack [" + packName + "] error. " + why);
    if (pack.isNull() || !saveToCache(pack)) {
        sourceFailed();
        return;
    }
    sourceReady();
}

void PackSourceHandler::release(const AssetPtr& loaded) {
    // On the next turn, after every request sharing it has heard its outcome.
    rt::Runtime::current().post([loaded] {
        SourcesManager& s = SourcesManager::getInstance();
        if (s.assetsStorage()->getAsset(loaded->id()) == loaded)
            s.assetsStorage()->removeAsset(loaded->id());
        else
            loaded->dispose();
    });
}
