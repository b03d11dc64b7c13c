# Runs EXE (through LAUNCHER, a "|"-separated command, if given) with INPUT on
# its standard input and NO_COLOR set, and fails unless its whole standard
# output equals EXPECTED and it exits with STATUS. CRLF_INPUT sends the answers
# with CR LF line breaks; CRLF_OUTPUT takes CR LF for LF in the output. WORK is
# a scratch directory of the test's own.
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
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  set(actual_file ${WORK}/actual.out)
  file(WRITE ${actual_file} "${actual}")
  message(FATAL_ERROR "Output differs from ${EXPECTED}; actual output in ${actual_file}")
endif()
if(NOT result STREQUAL STATUS)
  message(FATAL_ERROR "Exit status ${result}, expected ${STATUS}; standard error: ${errors}")
endif()
