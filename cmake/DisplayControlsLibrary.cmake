# dc_package_library(<target> OUTPUT_NAME <name> HEADER_DIR <dir>
#                    [HEADERS header...])
#
# Makes <target> (an add_library of this project) one library of the
# DisplayControls package:
# - the file is lib<name> (e.g. libDisplayControlsLedMeter.a or .so.0), so
#   that nothing clashes with other packages in a shared prefix;
# - static unless BUILD_SHARED_LIBS is on; a shared library gets VERSION and
#   SOVERSION from the project and exports only what its export macro marks;
# - a generated export header <dir>/<name>Export.h defines <NAME>_EXPORT
#   (e.g. DISPLAYCONTROLSLEDMETER_EXPORT) for the public classes and
#   functions;
# - its public headers (HEADERS, given one by one) and the export header
#   install to include/DisplayControls/<dir>, and the include directory of
#   the installed target is include/DisplayControls, so that users write
#   #include <controls/LedMeter.h> as they do in this tree;
# - it is exported as DisplayControls::<target> and installed to the library
#   directory.
include_guard(GLOBAL)
include(GenerateExportHeader)
include(GNUInstallDirs)

set(DC_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/DisplayControls)

function(dc_package_library target)
  cmake_parse_arguments(ARG "" "OUTPUT_NAME;HEADER_DIR" "HEADERS" ${ARGN})
  if(NOT ARG_OUTPUT_NAME OR NOT ARG_HEADER_DIR)
    message(FATAL_ERROR "dc_package_library(${target}) needs OUTPUT_NAME and HEADER_DIR")
  endif()

  add_library(DisplayControls::${target} ALIAS ${target})
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${ARG_OUTPUT_NAME}
    EXPORT_NAME ${target}
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)

  # The export header lives in the build tree beside the sources' layout:
  # <binary dir>/include/<dir>/<name>Export.h.
  set(export_dir ${PROJECT_BINARY_DIR}/include/${ARG_HEADER_DIR})
  set(export_header ${export_dir}/${ARG_OUTPUT_NAME}Export.h)
  generate_export_header(${target}
    BASE_NAME ${ARG_OUTPUT_NAME}
    EXPORT_FILE_NAME ${export_header})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    # Users of the static library see empty export macros too.
    string(TOUPPER ${ARG_OUTPUT_NAME} upper)
    target_compile_definitions(${target} PUBLIC ${upper}_STATIC_DEFINE)
  endif()

  # The public headers are C++17; the libraries themselves are built as C++20.
  target_compile_features(${target} PUBLIC cxx_std_17)
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include>
    $<INSTALL_INTERFACE:${DC_INSTALL_INCLUDEDIR}>)

  install(TARGETS ${target} EXPORT DisplayControlsTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${ARG_HEADERS} ${export_header}
    DESTINATION ${DC_INSTALL_INCLUDEDIR}/${ARG_HEADER_DIR})
endfunction()
