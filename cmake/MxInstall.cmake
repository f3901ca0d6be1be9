# `cmake --install`: the module and the platform library it runs on, their headers, mxhost and
# mxcontent, the sample work (built and as sources), an example host, the docs, and the CMake
# and pkg-config packages that let another host find them. The standard GNUInstallDirs layout:
#
#   bin/                               mxhost, mxcontent
#   lib/                               libarticlemedia.so, libmxplatform.so
#   lib/cmake/ArticleMedia/            the CMake package
#   lib/pkgconfig/articlemedia.pc      the pkg-config package
#   include/articlemedia/              the headers, laid out as in src/
#   share/articlemedia/content/        the sample work, ready to open
#   share/articlemedia/source/         its sources, to copy and extend (docs/content.md)
#   share/articlemedia/example/        the smallest host, with its CMakeLists.txt
#   share/doc/articlemedia/            README.md and the docs (api/: the API reference, once
#                                      `make docs` has made it)
#
# Every installed program and library finds the others relative to its own folder, so the
# prefix may be moved.
include(CMakePackageConfigHelpers)

set(MX_INSTALL_INCLUDE_DIR ${CMAKE_INSTALL_INCLUDEDIR}/articlemedia)
set(MX_INSTALL_SOURCE_DIR ${CMAKE_INSTALL_DATADIR}/articlemedia/source)
set(MX_INSTALL_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ArticleMedia)
set(MX_INSTALL_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

file(RELATIVE_PATH mx_bin_to_lib ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(mxhost PROPERTIES INSTALL_RPATH "$ORIGIN/${mx_bin_to_lib}")
set_target_properties(articlemedia mxplatform PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS mxhost mxcontent RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS articlemedia mxplatform LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/src/ DESTINATION ${MX_INSTALL_INCLUDE_DIR}
        FILES_MATCHING PATTERN "*.h")
install(DIRECTORY ${MX_CONTENT_DIR}/ DESTINATION ${MX_INSTALL_CONTENT_DIR}
        PATTERN ".mxcontent-files" EXCLUDE)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${MX_INSTALL_SOURCE_DIR}
        PATTERN "CMakeLists.txt" EXCLUDE)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/example/ DESTINATION ${CMAKE_INSTALL_DATADIR}/articlemedia/example)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${MX_API_DOCS_DIR}/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/api OPTIONAL)
# The README stands beside the docs there, not above docs/: its links into docs/ are made links
# beside it, so that its pictures show.
file(READ ${CMAKE_SOURCE_DIR}/README.md mx_readme)
string(REPLACE "](docs/" "](" mx_readme "${mx_readme}")
file(WRITE ${CMAKE_BINARY_DIR}/installed/README.md "${mx_readme}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/README.md)
install(FILES ${CMAKE_BINARY_DIR}/installed/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# A host built against a module built with the sanitizers links their runtime too.
set(MX_PACKAGE_LINK_OPTIONS)
if(MX_SANITIZE)
  set(MX_PACKAGE_LINK_OPTIONS -fsanitize=address,undefined)
endif()
configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/ArticleMediaConfig.cmake.in
  ${CMAKE_BINARY_DIR}/ArticleMediaConfig.cmake
  INSTALL_DESTINATION ${MX_INSTALL_PACKAGE_DIR}
  PATH_VARS CMAKE_INSTALL_BINDIR CMAKE_INSTALL_LIBDIR MX_INSTALL_INCLUDE_DIR
            MX_INSTALL_CONTENT_DIR MX_INSTALL_SOURCE_DIR)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/ArticleMediaConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/ArticleMediaConfig.cmake
              ${CMAKE_BINARY_DIR}/ArticleMediaConfigVersion.cmake
        DESTINATION ${MX_INSTALL_PACKAGE_DIR})

# The same for pkg-config, its paths relative to the file's own folder.
file(RELATIVE_PATH MX_PC_PREFIX /prefix/${MX_INSTALL_PKGCONFIG_DIR} /prefix)
string(REGEX REPLACE "/$" "" MX_PC_PREFIX "${MX_PC_PREFIX}")
string(JOIN " " MX_PC_LINK_OPTIONS ${MX_PACKAGE_LINK_OPTIONS})
configure_file(${CMAKE_SOURCE_DIR}/cmake/articlemedia.pc.in ${CMAKE_BINARY_DIR}/articlemedia.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/articlemedia.pc DESTINATION ${MX_INSTALL_PKGCONFIG_DIR})
