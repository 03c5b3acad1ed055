find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(benchmark REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)

# What only the platform's source files see.
pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET
  bullet freetype2 glesv2 libcrypto libcurl libpng libsecret-1 libsodium openal sdl2)
