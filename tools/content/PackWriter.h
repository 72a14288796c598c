#pragma once
// Writes pack files: LZMA (the byte-array layout) around one AMF 3 object
// whose members are entry paths ("sources/Lobby/Lobby.xml") and whose values
// are the files' bytes.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "rt/core/Value.h"

namespace content {

using Entry = std::pair<std::string, rt::Bytes>;

// preset is the LZMA level (0 fastest .. 9); pictures gain little from a high one.
rt::Bytes writePack(const std::vector<Entry>& entries, uint32_t preset = 6);
// Entries read from files under root, named by their paths relative to it;
// false (with the reason) when a file cannot be read.
bool readEntries(const std::string& root, const std::vector<std::string>& paths, std::vector<Entry>& out,
                 std::string& error);

}  // namespace content
