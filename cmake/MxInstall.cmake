# `cmake --install`: the module and the platform library it runs on, their headers, mxhost and
# mxcontent, the sample work (built and as sources), the docs, and the CMake package ArticleMedia
# that lets another host find them. The standard GNUInstallDirs layout:
#
#   bin/                               mxhost, mxcontent
#   lib/                               libarticlemedia.so, libmxplatform.so
#   lib/cmake/ArticleMedia/            the package
#   include/articlemedia/              the headers, laid out as in src/
#   share/articlemedia/content/        the sample work, ready to open
#   share/articlemedia/source/         its sources, to copy and extend (docs/content.md)
#   share/doc/articlemedia/            README.md and the docs
#
# Every installed program and library finds the others relative to its own folder, so the
# prefix may be moved.
include(CMakePackageConfigHelpers)

set(MX_INSTALL_INCLUDE_DIR ${CMAKE_INSTALL_INCLUDEDIR}/articlemedia)
set(MX_INSTALL_SOURCE_DIR ${CMAKE_INSTALL_DATADIR}/articlemedia/source)
set(MX_INSTALL_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ArticleMedia)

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
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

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
  VERSION 1.0 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/ArticleMediaConfig.cmake
              ${CMAKE_BINARY_DIR}/ArticleMediaConfigVersion.cmake
        DESTINATION ${MX_INSTALL_PACKAGE_DIR})
