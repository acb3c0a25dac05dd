# The package as an outside project meets it, in both of its builds:
# - static: the built tree is installed into a private prefix;
# - shared: the source is configured and built again with
#   BUILD_SHARED_LIBS=ON (the libraries only: no tests, benchmarks, programs
#   or Designer plugin) and installed into a second prefix.
# Each prefix is checked for its layout (headers only under
# include/DisplayControls, from the explicit lists; library files named
# libDisplayControls<Name>; a shared library exports its public classes and
# hides the internals), then a small consumer that knows nothing but
# find_package(DisplayControls) is configured, built and run against it,
# once as C++17 and once as C++20.
#
#   cmake -DSOURCE_DIR=<source> -DBUILD_DIR=<built tree> -DWORK_DIR=<scratch>
#         -P run.cmake

cmake_minimum_required(VERSION 3.25)

foreach(var SOURCE_DIR BUILD_DIR WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run.cmake needs -D${var}=...")
  endif()
endforeach()

set(static_prefix ${WORK_DIR}/prefix)
set(shared_prefix ${WORK_DIR}/prefix-shared)
set(shared_build ${WORK_DIR}/shared-build)
file(REMOVE_RECURSE ${static_prefix} ${shared_prefix} ${WORK_DIR}/consumer-build)
file(GLOB old_consumers ${WORK_DIR}/consumer-*)
if(old_consumers)
  file(REMOVE_RECURSE ${old_consumers})
endif()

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

# Build the outside projects with the compiler, generator, build type and
# compiler launcher (ccache) of the built tree, and with its Qt when that came
# from outside the default search paths. The list holds no prefix path.
set(consumer_base_options)
file(STRINGS ${BUILD_DIR}/CMakeCache.txt cache_lines
  REGEX "^(CMAKE_CXX_COMPILER|CMAKE_CXX_COMPILER_LAUNCHER|CMAKE_GENERATOR|CMAKE_BUILD_TYPE|Qt6_DIR):[A-Z]+=")
foreach(line IN LISTS cache_lines)
  string(REGEX MATCH "^([^:]+):[A-Z]+=(.*)$" _ "${line}")
  set(name ${CMAKE_MATCH_1})
  set(value "${CMAKE_MATCH_2}")
  if(name STREQUAL "CMAKE_GENERATOR")
    list(APPEND consumer_base_options -G "${value}")
  elseif(NOT value STREQUAL "" AND NOT value MATCHES "-NOTFOUND$")
    list(APPEND consumer_base_options "-D${name}=${value}")
  endif()
endforeach()

# check_layout(<prefix> <static|shared>): the installed files are those of
# the package and nothing else that could clash in a shared prefix.
function(check_layout prefix kind)
  file(GLOB top_includes RELATIVE ${prefix}/include ${prefix}/include/*)
  if(NOT top_includes STREQUAL "DisplayControls")
    message(FATAL_ERROR "${prefix}/include holds '${top_includes}', not only DisplayControls")
  endif()
  file(GLOB_RECURSE headers RELATIVE ${prefix}/include/DisplayControls ${prefix}/include/DisplayControls/*)
  list(SORT headers)
  set(expected
    controls/ColorNode.h controls/ColorNodeCollection.h
    controls/DisplayControlsLedMeterExport.h controls/DisplayControlsSegmentDisplayExport.h
    controls/DisplayControlsSignalStrengthExport.h
    controls/LedMeter.h controls/LedMeterGeometry.h controls/SegmentColorSets.h controls/SegmentDesign.h
    controls/SegmentDisplay.h controls/Segments.h controls/SignalStrength.h controls/SignalStrengthColorSets.h
    controls/SignalStrengthGeometry.h
    core/Collection.h core/Color.h core/DisplayControlsCoreExport.h core/Exceptions.h core/GraphicControl.h)
  list(SORT expected)
  if(NOT headers STREQUAL expected)
    message(FATAL_ERROR "installed headers:\n  ${headers}\nexpected:\n  ${expected}")
  endif()

  file(GLOB libdirs ${prefix}/lib ${prefix}/lib64 ${prefix}/lib/*-linux-gnu*)
  set(libraries)
  foreach(dir IN LISTS libdirs)
    file(GLOB found RELATIVE ${dir} ${dir}/lib*.a ${dir}/lib*.so*)
    list(APPEND libraries ${found})
  endforeach()
  foreach(name Core SegmentDisplay LedMeter SignalStrength)
    if(kind STREQUAL "static")
      set(want libDisplayControls${name}.a)
    else()
      set(want libDisplayControls${name}.so.0)
    endif()
    if(NOT want IN_LIST libraries)
      message(FATAL_ERROR "${want} is not installed in ${prefix} (found: ${libraries})")
    endif()
  endforeach()
  foreach(library IN LISTS libraries)
    if(NOT library MATCHES "^libDisplayControls")
      message(FATAL_ERROR "${prefix} holds ${library}, whose name is not the package's")
    endif()
  endforeach()
endfunction()

# check_exports(<prefix>): the shared segment display library exports its
# public classes and keeps its module types to itself.
function(check_exports prefix)
  file(GLOB_RECURSE library ${prefix}/libDisplayControlsSegmentDisplay.so.0)
  find_program(NM nm REQUIRED)
  execute_process(COMMAND ${NM} -D -C --defined-only ${library} OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "nm failed on ${library}")
  endif()
  if(NOT symbols MATCHES "TSegmentDisplay::SetText")
    message(FATAL_ERROR "${library} does not export TSegmentDisplay::SetText")
  endif()
  if(symbols MATCHES "T7SegModuleType")
    message(FATAL_ERROR "${library} exports its internal module types")
  endif()
endfunction()

# check_consumer(<prefix> <label> <C++ standard>): configures, builds and runs
# the consumer against the package in <prefix>.
function(check_consumer prefix label standard)
  set(build ${WORK_DIR}/consumer-${label}-cxx${standard})
  run_step("Configuring the C++${standard} consumer of the ${label} package"
    ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/install_package/consumer -B ${build}
    ${consumer_base_options} -DCMAKE_PREFIX_PATH=${prefix} -DCONSUMER_CXX_STANDARD=${standard})
  run_step("Building the C++${standard} consumer of the ${label} package" ${CMAKE_COMMAND} --build ${build})
  run_step("Running the C++${standard} consumer of the ${label} package" ${build}/consumer)
endfunction()

# The static package: the built tree as it stands.
run_step("Installing ${BUILD_DIR} into ${static_prefix}"
  ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${static_prefix})
check_layout(${static_prefix} static)
# The Designer plugin, when the tree built it, goes to Qt's plugin layout.
file(GLOB built_plugin ${BUILD_DIR}/designer/*displaycontrols_designer*)
if(built_plugin)
  file(GLOB installed_plugin ${static_prefix}/lib*/qt6/plugins/designer/libdisplaycontrols_designer.so)
  if(NOT installed_plugin)
    message(FATAL_ERROR "the Designer plugin is not installed in <prefix>/<libdir>/qt6/plugins/designer")
  endif()
endif()
check_consumer(${static_prefix} static 17)
check_consumer(${static_prefix} static 20)
# The README's example program builds against it as it stands (it runs until
# its window is closed, so it is not run).
run_step("Configuring the example program"
  ${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples/three_controls -B ${WORK_DIR}/consumer-example
  ${consumer_base_options} -DCMAKE_PREFIX_PATH=${static_prefix})
run_step("Building the example program" ${CMAKE_COMMAND} --build ${WORK_DIR}/consumer-example)

# The shared package: the libraries built again (ccache makes a rebuild
# cheap), kept between runs so that only what changed is rebuilt.
run_step("Configuring the shared build in ${shared_build}"
  ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${shared_build} ${consumer_base_options}
  -DBUILD_SHARED_LIBS=ON -DBUILD_TESTING=OFF -DDC_BUILD_BENCH=OFF -DDC_BUILD_PROGRAMS=OFF
  -DDC_BUILD_DESIGNER_PLUGIN=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
run_step("Building the shared libraries" ${CMAKE_COMMAND} --build ${shared_build} -j${cores})
run_step("Installing the shared build into ${shared_prefix}"
  ${CMAKE_COMMAND} --install ${shared_build} --prefix ${shared_prefix})
check_layout(${shared_prefix} shared)
check_exports(${shared_prefix})
check_consumer(${shared_prefix} shared 17)
check_consumer(${shared_prefix} shared 20)

message(STATUS "The installed package builds and runs outside projects, static and shared, C++17 and C++20")

# More checks against the installed package may live in snippets.cmake. It is
# included here, with these variables set:
#   SOURCE_DIR, BUILD_DIR, WORK_DIR  as given to this script;
#   prefix, static_prefix  the prefix holding the static package (the built
#                    tree, with the tree's own options);
#   shared_prefix    the prefix holding the shared package;
#   consumer_options the options for configuring an outside project against
#                    the static package the way the consumers are configured:
#                    generator, compiler, launcher (ccache), build type, Qt,
#                    and -DCMAKE_PREFIX_PATH=<static_prefix>;
#   consumer_base_options  the same without the prefix path, for the shared
#                    package (add -DCMAKE_PREFIX_PATH=<shared_prefix>);
# and the function run_step(<description> <command>...) above.
set(prefix ${static_prefix})
set(consumer_options ${consumer_base_options} -DCMAKE_PREFIX_PATH=${static_prefix})
if(EXISTS ${SOURCE_DIR}/tests/install_package/snippets.cmake)
  include(${SOURCE_DIR}/tests/install_package/snippets.cmake)
endif()
