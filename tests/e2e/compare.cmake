# Runs EXE (through LAUNCHER, a "|"-separated command, if given) with INPUT on
# its standard input and NO_COLOR set, and fails unless its whole standard
# output equals EXPECTED, its standard error equals EXPECTED_ERRORS (empty when
# that file does not exist) and it exits with STATUS. CRLF_INPUT sends the
# answers with CR LF line breaks; CRLF_OUTPUT takes CR LF for LF in the output.
# WORK is a scratch directory of the test's own.
set(ENV{NO_COLOR} 1)
set(ENV{VSCODE_DEBUG} "")
string(REPLACE "|" ";" launcher "${LAUNCHER}")
file(MAKE_DIRECTORY ${WORK})
set(input ${INPUT})
if(CRLF_INPUT)
  set(input ${WORK}/answers.crlf)
  file(READ ${INPUT} answers)
  string(REPLACE "\n" "\r\n" answers "${answers}")
  file(WRITE ${input} "${answers}")
endif()
execute_process(COMMAND ${launcher} ${EXE}
                INPUT_FILE ${input}
                OUTPUT_VARIABLE actual
                ERROR_VARIABLE errors
                RESULT_VARIABLE result)
if(CRLF_OUTPUT)
  string(REPLACE "\r\n" "\n" actual "${actual}")
  string(REPLACE "\r\n" "\n" errors "${errors}")
  # Wine's command shell has no mode command, and says so.
  string(REGEX REPLACE "[^\n]*'mode con: cols=200 lines=2000'[^\n]*\n" "" errors "${errors}")
endif()
file(READ ${EXPECTED} expected)
set(expected_errors "")
if(EXISTS ${EXPECTED_ERRORS})
  file(READ ${EXPECTED_ERRORS} expected_errors)
endif()
if(NOT actual STREQUAL expected)
  set(actual_file ${WORK}/actual.out)
  file(WRITE ${actual_file} "${actual}")
  message(FATAL_ERROR "Output differs from ${EXPECTED}; actual output in ${actual_file}")
endif()
if(NOT errors STREQUAL expected_errors)
  message(FATAL_ERROR "Standard error differs from ${EXPECTED_ERRORS}:\n${errors}")
endif()
if(NOT result STREQUAL STATUS)
  message(FATAL_ERROR "Exit status ${result}, expected ${STATUS}; standard error: ${errors}")
endif()
