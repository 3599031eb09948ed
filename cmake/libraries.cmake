find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)

pkg_check_modules(Headless REQUIRED IMPORTED_TARGET yaml-0.1 sqlite3 freetype2 imgui sdl2 SDL2_image vorbisfile)
pkg_check_modules(Desktop REQUIRED IMPORTED_TARGET egl glesv2 SDL2_mixer)
# Not linked: the program loads them for its first movie.
pkg_check_modules(Movies REQUIRED libavformat libavcodec libavutil libswscale libswresample)
