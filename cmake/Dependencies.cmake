# Every library comes from Debian packages installed by scripts/setup.sh.
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
# SDL2_image: only the demo-content generator reads pictures through it.
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(CURL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(LibLZMA REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(pugixml REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
find_package(Threads REQUIRED)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

add_library(slots_deps INTERFACE)
target_link_libraries(slots_deps INTERFACE
  SDL2::SDL2 SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer
  CURL::libcurl ZLIB::ZLIB LibLZMA::LibLZMA OpenSSL::Crypto
  nlohmann_json::nlohmann_json pugixml::pugixml PkgConfig::LIBZIP PkgConfig::STB
  Threads::Threads)
# X11, where there is one: the window's own size as the window system holds it.
find_package(X11)
if(X11_FOUND)
  target_link_libraries(slots_deps INTERFACE X11::X11)
  target_compile_definitions(slots_deps INTERFACE SLOTS_HAVE_X11=1)
endif()
