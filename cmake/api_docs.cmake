# cmake -DDOXYGEN=PATH -DSOURCE_DIR=DIR -DOUTPUT_DIR=DIR -DVERSION=V -P api_docs.cmake
# Writes the API reference (cmake/MxApiDocs.cmake says of what) and fails on any warning.
if(NOT DOXYGEN)
  message(FATAL_ERROR "doxygen is missing: run scripts/setup.sh (Debian package doxygen)")
endif()

# The headers of the module that declare an entry point or mark one.
file(GLOB_RECURSE headers ${SOURCE_DIR}/src/*.h)
set(inputs)
set(undocumented)
foreach(header ${headers})
  if(header MATCHES "/src/platform/")
    continue()
  endif()
  file(STRINGS ${header} marks REGEX "MX_ENTRY_POINT")
  if(NOT marks)
    continue()
  endif()
  list(APPEND inputs ${header})
  # Doxygen shows no function of a header without its own text, and so warns of none.
  file(STRINGS ${header} file_text REGEX "^/// @file")
  if(NOT file_text)
    list(APPEND undocumented ${header})
  endif()
endforeach()
if(undocumented)
  list(JOIN undocumented "\n  " names)
  message(FATAL_ERROR "headers of entry points without a `/// @file` text:\n  ${names}")
endif()

list(JOIN inputs " " input_list)
file(MAKE_DIRECTORY ${OUTPUT_DIR})
set(doxyfile ${OUTPUT_DIR}/Doxyfile)
file(WRITE ${doxyfile} "\
PROJECT_NAME = \"Article media\"
PROJECT_BRIEF = \"The entry points of the article-media module, for a host program\"
PROJECT_NUMBER = ${VERSION}
OUTPUT_DIRECTORY = ${OUTPUT_DIR}
INPUT = ${input_list} ${SOURCE_DIR}/docs/architecture.md
USE_MDFILE_AS_MAINPAGE = ${SOURCE_DIR}/docs/architecture.md
STRIP_FROM_PATH = ${SOURCE_DIR}/src ${SOURCE_DIR}
FULL_PATH_NAMES = YES
JAVADOC_AUTOBRIEF = YES
EXTRACT_ALL = NO
HIDE_UNDOC_CLASSES = YES
HIDE_UNDOC_MEMBERS = NO
WARN_IF_UNDOCUMENTED = YES
WARN_IF_DOC_ERROR = YES
WARN_NO_PARAMDOC = NO
WARN_AS_ERROR = FAIL_ON_WARNINGS
ENABLE_PREPROCESSING = YES
MACRO_EXPANSION = YES
EXPAND_ONLY_PREDEF = YES
PREDEFINED = \"MX_ENTRY_POINT=extern \\\"C\\\"\" MX_EXPORT=
GENERATE_HTML = YES
HTML_OUTPUT = html
GENERATE_LATEX = NO
HAVE_DOT = NO
QUIET = YES
")
execute_process(COMMAND ${DOXYGEN} ${doxyfile} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the API reference has warnings (above); document what they name")
endif()
message(STATUS "API reference: ${OUTPUT_DIR}/html/index.html")
