# The program links nothing of the web engine: Qt WebEngine, Qt Quick and
# Qml, printing and PDF are the engine module's, loaded at run time. Reads
# the NEEDED entries of the program's dynamic section; the module must have
# them (the check reads what it should).
#   cmake -DPROGRAM=<zanthelp> -DMODULE=<zanthelp-engine.so> -P program_links_test.cmake
set(_engine_libraries "WebEngine|Quick|Qml|PrintSupport|Qt6Pdf|qpdf")

function(needed_libraries file out)
  execute_process(COMMAND readelf -d "${file}" OUTPUT_VARIABLE _dynamic RESULT_VARIABLE _status)
  if(NOT _status EQUAL 0)
    message(FATAL_ERROR "readelf could not read ${file}")
  endif()
  string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]*\\]" _lines "${_dynamic}")
  set(${out} "${_lines}" PARENT_SCOPE)
endfunction()

needed_libraries("${PROGRAM}" _program)
needed_libraries("${MODULE}" _module)
set(_faults)
foreach(line IN LISTS _program)
  if(line MATCHES "${_engine_libraries}")
    list(APPEND _faults "the program links ${line}")
  endif()
endforeach()
if(NOT _module MATCHES "WebEngineWidgets")
  list(APPEND _faults "the module does not link Qt WebEngine (${_module})")
endif()
if(_faults)
  list(JOIN _faults "\n  " _text)
  message(FATAL_ERROR "${_text}")
endif()
