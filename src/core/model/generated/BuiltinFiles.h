#pragma once
// The data files built into the program (data/builtin/ of the source tree,
// compiled in by cmake/EmbedFiles.cmake): the built-in game data, token
// tables, viral texts and shop catalogue for a first start without network.

#include <optional>
#include <string_view>

// The bytes of a built-in file by its name ("game_data.json"); none for an
// unknown name. The bytes live for the whole run.
std::optional<std::string_view> builtinFile(std::string_view name);
