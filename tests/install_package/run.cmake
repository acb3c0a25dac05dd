# Installs the built project into a private prefix, then configures, builds
# and runs a small outside project that finds it with
# find_package(DisplayControls).
#
#   cmake -DSOURCE_DIR=<source> -DBUILD_DIR=<built tree> -DWORK_DIR=<scratch>
#         -P run.cmake

foreach(var SOURCE_DIR BUILD_DIR WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run.cmake needs -D${var}=...")
  endif()
endforeach()

set(prefix ${WORK_DIR}/prefix)
set(consumer_build ${WORK_DIR}/consumer-build)
file(REMOVE_RECURSE ${prefix} ${consumer_build})

if(NOT DEFINED ENV{QT_QPA_PLATFORM})
  set(ENV{QT_QPA_PLATFORM} offscreen)
endif()

# run_step(<description> <command>...): runs the command and stops the script
# with its output when it fails.
function(run_step description)
  message(STATUS "${description}")
  execute_process(COMMAND ${ARGN}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${description} failed (${result}):\n${output}")
  endif()
endfunction()

# Build the consumer with the compiler and generator of the built tree, and
# with its Qt when that came from outside the default search paths.
set(consumer_options -DCMAKE_PREFIX_PATH=${prefix})
file(STRINGS ${BUILD_DIR}/CMakeCache.txt cache_lines
  REGEX "^(CMAKE_CXX_COMPILER|CMAKE_GENERATOR|CMAKE_BUILD_TYPE|Qt6_DIR):[A-Z]+=")
foreach(line IN LISTS cache_lines)
  string(REGEX MATCH "^([^:]+):[A-Z]+=(.*)$" _ "${line}")
  set(name ${CMAKE_MATCH_1})
  set(value "${CMAKE_MATCH_2}")
  if(name STREQUAL "CMAKE_GENERATOR")
    list(APPEND consumer_options -G "${value}")
  elseif(NOT value STREQUAL "" AND NOT value MATCHES "-NOTFOUND$")
    list(APPEND consumer_options "-D${name}=${value}")
  endif()
endforeach()

run_step("Installing ${BUILD_DIR} into ${prefix}"
  ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
run_step("Configuring the consumer"
  ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/install_package/consumer -B ${consumer_build}
  ${consumer_options})
run_step("Building the consumer"
  ${CMAKE_COMMAND} --build ${consumer_build})
run_step("Running the consumer" ${consumer_build}/consumer)
message(STATUS "The installed package builds and runs an outside project")

if(EXISTS ${SOURCE_DIR}/tests/install_package/snippets.cmake)
  include(${SOURCE_DIR}/tests/install_package/snippets.cmake)
endif()
