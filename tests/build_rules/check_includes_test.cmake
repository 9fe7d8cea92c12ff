# The include rules of cmake/CheckIncludes.cmake on small trees: each tree
# gives exactly the broken rules listed for it, and a tree with one fails the
# check run on its own, naming the file and its include.
#   cmake -DZANT_SOURCE_DIR=<repository> -P tests/build_rules/check_includes_test.cmake
cmake_minimum_required(VERSION 3.22)
include("${ZANT_SOURCE_DIR}/cmake/CheckIncludes.cmake")
set(_trees "${ZANT_SOURCE_DIR}/tests/build_rules")

# Tree, then the broken rules it holds, in the check's order.
set(_cases_allowed "")
set(_cases_upward
  "platform/Host.cpp includes \"state/Settings.h\": platform/ may use only platform"
  "collection/Scan.h includes \"app/RunState.h\": collection/ may use only collection, platform, state")
set(_cases_core_qt
  "viewer/ViewerPort.h includes <QString>: the core includes nothing of Qt")
set(_cases_ui_sideways
  "search/ui/SearchTab.cpp includes \"viewer/ui/MainWindow.h\": search/ui/ may use only search/ui, platform, state, collection, viewer, search, platform/qt")

set(_failed "")
foreach(tree allowed upward core_qt ui_sideways)
  zant_include_faults("${_trees}/${tree}" _got)
  if(NOT _got STREQUAL _cases_${tree})
    string(APPEND _failed "\n${tree}: expected [${_cases_${tree}}]\n  got [${_got}]")
  endif()
endforeach()

# Run on its own, the check fails on an upward include and names it.
execute_process(
  COMMAND "${CMAKE_COMMAND}" "-DZANT_SOURCE_ROOT=${_trees}/upward"
          -P "${ZANT_SOURCE_DIR}/cmake/CheckIncludes.cmake"
  RESULT_VARIABLE _rc ERROR_VARIABLE _err OUTPUT_QUIET)
string(FIND "${_err}" "collection/Scan.h includes \"app/RunState.h\"" _at)
if(_rc EQUAL 0 OR _at EQUAL -1)
  string(APPEND _failed "\nthe check run on the upward tree: status ${_rc}, message:\n${_err}")
endif()
# ... and passes on a tree that keeps the rules.
execute_process(
  COMMAND "${CMAKE_COMMAND}" "-DZANT_SOURCE_ROOT=${_trees}/allowed"
          -P "${ZANT_SOURCE_DIR}/cmake/CheckIncludes.cmake"
  RESULT_VARIABLE _rc ERROR_VARIABLE _err OUTPUT_QUIET)
if(NOT _rc EQUAL 0)
  string(APPEND _failed "\nthe check run on the allowed tree: status ${_rc}, message:\n${_err}")
endif()

if(_failed)
  message(FATAL_ERROR "include rules:${_failed}")
endif()
