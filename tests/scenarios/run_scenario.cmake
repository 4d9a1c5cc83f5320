# Runs one scenario on a fresh, empty data folder and checks how it ended.
#
#   cmake -DFINDABLES=<game> -DSCENARIO=<file> -DDATA_DIR=<folder> -P run_scenario.cmake
#
# A scenario that is meant to end otherwise than with every check passing says so in comments:
#   # expect-exit: 1           the exit code it must end with (0 when not given)
#   # expect-output: TEXT      a text its output must contain (any number of these)
#   # run: stdin               fed to the game on standard input (--script -) instead of by name

foreach(var FINDABLES SCENARIO DATA_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_scenario.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")

set(expected_exit 0)
set(expected_outputs)
set(from_stdin FALSE)
file(STRINGS "${SCENARIO}" directives REGEX "^# (expect-exit|expect-output|run): ")
foreach(line IN LISTS directives)
  if(line MATCHES "^# expect-exit: ([0-9]+)$")
    set(expected_exit ${CMAKE_MATCH_1})
  elseif(line MATCHES "^# expect-output: (.+)$")
    list(APPEND expected_outputs "${CMAKE_MATCH_1}")
  elseif(line STREQUAL "# run: stdin")
    set(from_stdin TRUE)
  endif()
endforeach()

if(from_stdin)
  execute_process(COMMAND "${FINDABLES}" --headless --script - --data-dir "${DATA_DIR}"
                  INPUT_FILE "${SCENARIO}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
else()
  execute_process(COMMAND "${FINDABLES}" --headless --script "${SCENARIO}" --data-dir "${DATA_DIR}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
message("${out}")
if(err)
  message("${err}")
endif()

if(NOT code STREQUAL expected_exit)
  message(FATAL_ERROR "the scenario ended with ${code}, expected ${expected_exit}")
endif()
foreach(text IN LISTS expected_outputs)
  string(FIND "${out}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the output lacks \"${text}\"")
  endif()
endforeach()
