# Test registration. tests/build_rules checks the build's include rules.
# Every folder tests/core_* becomes one GoogleTest
# executable linked to the core; every tests/gui_* one linked to the Qt front
# end, whose tests run on the offscreen platform; tests/e2e_* run the built
# zanthelp binary. Sources are globbed, so a new test file needs no edit here.
find_package(GTest REQUIRED)
include(GoogleTest)

function(zant_add_test_dirs)
  # The include rules of the build on small trees of their own.
  add_test(NAME BuildRules.IncludeDirections
    COMMAND ${CMAKE_COMMAND} -DZANT_SOURCE_DIR=${CMAKE_SOURCE_DIR}
            -P ${CMAKE_SOURCE_DIR}/tests/build_rules/check_includes_test.cmake)
  if(ZANT_GUI)
    # The program leaves the web engine to its module.
    add_test(NAME BuildRules.ProgramLinksNoEngine
      COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:zanthelp>
              -DMODULE=$<TARGET_FILE:zanthelp-engine>
              -P ${CMAKE_SOURCE_DIR}/tests/build_rules/program_links_test.cmake)
    # A library whose loading holds the dynamic loader's lock until a test
    # lets it go (tests/support/LoaderLockHold.h).
    add_library(loader_lock_hold MODULE ${CMAKE_SOURCE_DIR}/tests/support/LoaderLockHold.cpp)
    target_include_directories(loader_lock_hold PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    set_target_properties(loader_lock_hold PROPERTIES AUTOMOC OFF AUTORCC OFF)
  endif()
  file(GLOB _dirs LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/*)
  foreach(dir IN LISTS _dirs)
    if(NOT IS_DIRECTORY ${dir})
      continue()
    endif()
    get_filename_component(_name ${dir} NAME)
    if(NOT _name MATCHES "^(core|gui|e2e)_")
      continue()
    endif()
    if(_name MATCHES "^(gui|e2e)_" AND NOT ZANT_GUI)
      continue()
    endif()
    file(GLOB _srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT _srcs)
      continue()
    endif()
    set(_exe test_${_name})
    add_executable(${_exe} ${_srcs})
    target_include_directories(${_exe} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(${_exe} PRIVATE ZANT_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    set(_env "")
    if(_name MATCHES "^core_")
      target_link_libraries(${_exe} PRIVATE zantcore GTest::gtest GTest::gmock GTest::gtest_main)
      set_target_properties(${_exe} PROPERTIES AUTOMOC OFF AUTORCC OFF)
    else()
      # Linked with the engine module, whose entry the loader then finds
      # in the process (and whose parts the suites test directly).
      target_link_libraries(${_exe} PRIVATE zantgui zanthelp-engine Qt6::Test GTest::gtest
        GTest::gmock)
      target_sources(${_exe} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/gui_main.cpp)
      add_dependencies(${_exe} loader_lock_hold)
      target_compile_definitions(${_exe} PRIVATE
        ZANT_LOADER_LOCK_HOLD="$<TARGET_FILE:loader_lock_hold>")
      # One variable only: CMake 3.25's test discovery passes each list item
      # as a property of its own, so a second would never reach the test.
      # The suites' main (tests/support/gui_main.cpp) sets the rest: the
      # offscreen platform when none is given, the engine's sandbox off as
      # root, and the engine's flags as the program would choose them.
      set(_env "QT_QPA_PLATFORM=offscreen")
      if(_name STREQUAL "gui_scale2")
        # A large screen (its size in screen.json) drawn at twice the pixels;
        # set by the suite's main, as the discovered tests' environment holds
        # one variable (above).
        target_compile_definitions(${_exe} PRIVATE
          ZANT_TEST_PLATFORM="offscreen:configfile=${dir}/screen.json" ZANT_TEST_SCALE_FACTOR="2")
      endif()
      if(_name MATCHES "^e2e_")
        # The end-to-end suites read the program's windows over D-Bus too.
        find_package(Qt6 REQUIRED COMPONENTS DBus)
        target_link_libraries(${_exe} PRIVATE Qt6::DBus)
        add_dependencies(${_exe} zanthelp)
        target_compile_definitions(${_exe} PRIVATE ZANT_BINARY="$<TARGET_FILE:zanthelp>"
          ZANT_ENGINE_MODULE="$<TARGET_FILE:zanthelp-engine>")
      endif()
    endif()
    gtest_discover_tests(${_exe}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "${_env}" TIMEOUT 300)
    if(_name STREQUAL "gui_scale2")
      # The same windows on a 192 dpi screen with no scale factor asked for,
      # which Qt draws at twice the pixels of its own accord.
      set(_dpi test_gui_scale2_dpi192)
      add_executable(${_dpi} ${_srcs} ${CMAKE_SOURCE_DIR}/tests/support/gui_main.cpp)
      target_include_directories(${_dpi} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
      target_link_libraries(${_dpi} PRIVATE zantgui zanthelp-engine Qt6::Test GTest::gtest
        GTest::gmock)
      add_dependencies(${_dpi} loader_lock_hold)
      target_compile_definitions(${_dpi} PRIVATE ZANT_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        ZANT_LOADER_LOCK_HOLD="$<TARGET_FILE:loader_lock_hold>"
        ZANT_TEST_PLATFORM="offscreen:configfile=${dir}/screen192.json")
      gtest_discover_tests(${_dpi}
        TEST_PREFIX "Dpi192."
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "${_env}" TIMEOUT 300)
    endif()
  endforeach()
endfunction()
