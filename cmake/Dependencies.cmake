find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(CoreLibraries REQUIRED IMPORTED_TARGET jsoncpp tinyxml libcurl zlib libmd)
pkg_check_modules(Minizip REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(TinyXml REQUIRED IMPORTED_TARGET tinyxml)
pkg_check_modules(DesktopLibraries REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer freetype2 glesv2)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)

# FindJNI looks nowhere useful without JAVA_HOME, so take it from where javac really lives.
find_package(Java 17 REQUIRED COMPONENTS Development)
file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" javac)
cmake_path(GET javac PARENT_PATH java_bin)
cmake_path(GET java_bin PARENT_PATH JAVA_HOME)
find_package(JNI REQUIRED COMPONENTS JVM)
