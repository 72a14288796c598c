// slots-packwriter OUT.pack ROOT PATH...: a pack of the files at ROOT/PATH,
// each stored under its PATH.
#include <cstdio>

#include "content/PackWriter.h"
#include "rt/io/Storage.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.pack ROOT [PATH...]\n", argv[0]);
        return 2;
    }
    std::vector<std::string> paths(argv + 3, argv + argc);
    std::vector<content::Entry> entries;
    std::string error;
    if (!content::readEntries(argv[2], paths, entries, error)) {
        std::fprintf(stderr, "slots-packwriter: %s\n", error.c_str());
        return 1;
    }
    if (!rt::Storage::writeFileAtomic(argv[1], content::writePack(entries))) {
        std::fprintf(stderr, "slots-packwriter: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
