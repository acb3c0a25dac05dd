# Included by run.cmake after the consumers: the C++ code snippets of the
# configurators, for every row of settings of snippet_rows_generator, built
# in one program against the installed package and run; the program checks
# that each snippet gives a new control the properties of the control it was
# written from.

set(snippets_source ${WORK_DIR}/snippet-rows/SnippetRows.cpp)
set(snippets_build ${WORK_DIR}/snippet-rows-build)
file(REMOVE_RECURSE ${WORK_DIR}/snippet-rows ${snippets_build})
file(MAKE_DIRECTORY ${WORK_DIR}/snippet-rows)

run_step("Writing the snippet rows"
  ${BUILD_DIR}/tests/snippet_rows/snippet_rows_generator ${snippets_source})
run_step("Configuring the snippet rows"
  ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/snippet_rows/consumer -B ${snippets_build}
  ${consumer_options} -DCMAKE_PREFIX_PATH=${static_prefix} -DSNIPPET_ROWS_SOURCE=${snippets_source})
run_step("Building the snippet rows" ${CMAKE_COMMAND} --build ${snippets_build})
run_step("Running the snippet rows" ${snippets_build}/snippet_rows)
message(STATUS "The C++ snippets compile against the installed package and configure their controls")
