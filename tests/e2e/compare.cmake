# Runs EXE (through LAUNCHER, a "|"-separated command, if given) with INPUT on
# its standard input and NO_COLOR set, and fails unless its whole standard
# output equals EXPECTED and it exits with STATUS.
set(ENV{NO_COLOR} 1)
set(ENV{VSCODE_DEBUG} "")
string(REPLACE "|" ";" launcher "${LAUNCHER}")
execute_process(COMMAND ${launcher} ${EXE}
                INPUT_FILE ${INPUT}
                OUTPUT_VARIABLE actual
                ERROR_VARIABLE errors
                RESULT_VARIABLE result)
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  get_filename_component(name ${EXPECTED} NAME_WE)
  set(actual_file ${CMAKE_CURRENT_BINARY_DIR}/${name}.actual)
  file(WRITE ${actual_file} "${actual}")
  message(FATAL_ERROR "Output differs from ${EXPECTED}; actual output in ${actual_file}")
endif()
if(NOT result STREQUAL STATUS)
  message(FATAL_ERROR "Exit status ${result}, expected ${STATUS}; standard error: ${errors}")
endif()
