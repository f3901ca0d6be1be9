# Run by CTest: fails when a test program lists a parameterised case without a name of its own
# (".../0  # GetParam() = ...") or shows its parameter as raw bytes ("16-byte object <...>").
# Each case needs a name (INSTANTIATE_TEST_SUITE_P's name generator) and its parameter type a
# PrintTo, so that test lists and failure messages can be read.
string(REPLACE "|" ";" programs "${PROGRAMS}")
set(unreadable "")
foreach(program IN LISTS programs)
  execute_process(COMMAND ${program} --gtest_list_tests OUTPUT_VARIABLE list
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${program} --gtest_list_tests failed")
  endif()
  string(REGEX MATCHALL "[^\n]*(/[0-9]+ +#|-byte object <)[^\n]*" lines "${list}")
  foreach(line IN LISTS lines)
    get_filename_component(name ${program} NAME)
    string(APPEND unreadable "\n  ${name}: ${line}")
  endforeach()
endforeach()
if(unreadable)
  message(FATAL_ERROR "Parameterised cases without a readable name or printer:${unreadable}")
endif()
