# The build's include rules, read from the sources and headers themselves.
#
# Dependencies between the folders point one way: each folder may include
# its own headers and those of the folders listed for it below, nothing
# else of the system. The core folders (the first block) include nothing of
# Qt either. A folder not in the table has no rules (tests, bench, fuzz,
# tools and main.cpp sit on top of everything).
#
# Run at configure time (include() from the top CMakeLists.txt) and at build
# time, or on its own:
#   cmake -DZANT_SOURCE_ROOT=<tree> -P cmake/CheckIncludes.cmake
# Every broken rule is listed, each naming the file and its include, and the
# run fails.

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.22)
endif()

set(ZANT_CORE_FOLDERS
  platform state collection navpages fulltext viewer search quickfind manual app options)
set(ZANT_UI_FOLDERS
  platform/qt engine app/ui search/ui manual/ui options/ui viewer/ui)

# Folder            may include (beside itself)
set(ZANT_USES_platform)
set(ZANT_USES_state        platform)
set(ZANT_USES_collection   platform state)
set(ZANT_USES_navpages     platform state collection)
set(ZANT_USES_fulltext     platform state collection)
set(ZANT_USES_viewer       platform state collection)
set(ZANT_USES_search       platform state collection viewer)
set(ZANT_USES_quickfind    platform state collection fulltext viewer search)
set(ZANT_USES_manual       platform state collection viewer)
set(ZANT_USES_app          platform state collection navpages fulltext viewer search)
set(ZANT_USES_options      platform state collection viewer app)
set(ZANT_USES_platform/qt  platform state)
set(ZANT_USES_engine       platform platform/qt)
set(ZANT_USES_app/ui       platform state app platform/qt)
set(ZANT_USES_search/ui    platform state collection viewer search platform/qt)
set(ZANT_USES_manual/ui    platform state collection viewer manual platform/qt)
set(ZANT_USES_options/ui   platform state collection viewer app options platform/qt)
set(ZANT_USES_viewer/ui    platform state collection fulltext viewer search quickfind manual app
                           options platform/qt app/ui search/ui manual/ui options/ui)

# Sets <out> to the broken rules of the tree at <root>, one entry a rule.
function(zant_include_faults root out)
  set(_faults)
  foreach(folder IN LISTS ZANT_CORE_FOLDERS ZANT_UI_FOLDERS)
    set(_allowed ${folder} ${ZANT_USES_${folder}})
    file(GLOB _files "${root}/${folder}/*.h" "${root}/${folder}/*.cpp")
    list(SORT _files)
    foreach(file IN LISTS _files)
      file(RELATIVE_PATH _rel "${root}" "${file}")
      file(STRINGS "${file}" _lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
      foreach(line IN LISTS _lines)
        if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
          set(_path "${CMAKE_MATCH_1}")
          get_filename_component(_dir "${_path}" DIRECTORY)
          # A name without a folder is one of the folder's own files (or a
          # file the build generates beside it, such as a .moc).
          if(_dir STREQUAL "" OR _dir IN_LIST _allowed)
            continue()
          endif()
          list(JOIN _allowed ", " _names)
          list(APPEND _faults "${_rel} includes \"${_path}\": ${folder}/ may use only ${_names}")
        elseif(folder IN_LIST ZANT_CORE_FOLDERS AND line MATCHES "#[ \t]*include[ \t]*<(Q[^>]*)>")
          list(APPEND _faults "${_rel} includes <${CMAKE_MATCH_1}>: the core includes nothing of Qt")
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(${out} "${_faults}" PARENT_SCOPE)
endfunction()

# Fails the run, listing every broken rule, when the tree at <root> breaks one.
function(zant_check_includes root)
  zant_include_faults("${root}" _faults)
  if(_faults)
    list(JOIN _faults "\n  " _text)
    message(FATAL_ERROR "Includes against the folder rules (cmake/CheckIncludes.cmake):\n  ${_text}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT ZANT_SOURCE_ROOT)
    message(FATAL_ERROR "give the tree to check: -DZANT_SOURCE_ROOT=<folder>")
  endif()
  zant_check_includes("${ZANT_SOURCE_ROOT}")
endif()
