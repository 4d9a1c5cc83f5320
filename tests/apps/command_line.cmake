# The game's command line: input that does not parse ends with exit code 2 and a reason, never
# with a run of nothing reported as a success; a screenshot that cannot be written fails.
#
#   cmake -DFINDABLES=<game> -DWORK_DIR=<folder> -P command_line.cmake

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(failures 0)

# check(EXIT TEXT ARG...): the game run with ARG... ends with EXIT and prints TEXT.
function(check expected_exit expected_text)
  execute_process(COMMAND "${FINDABLES}" ${ARGN} --data-dir "${WORK_DIR}/data" TIMEOUT 60
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(FIND "${out}${err}" "${expected_text}" at)
  if(NOT code STREQUAL "${expected_exit}" OR at EQUAL -1)
    message(SEND_ERROR "findables ${ARGN}: exit ${code} (wanted ${expected_exit}), "
                       "wanted \"${expected_text}\" in:\n${out}${err}")
  endif()
endfunction()

check(2 "--bogus" --bogus)
check(2 "--seed" --headless --seed abc)
check(2 "--demo-seconds wants seconds" --headless --demo-seconds nan)
check(2 "--demo-seconds wants seconds" --headless --demo-seconds inf)
check(2 "--demo-seconds wants seconds" --headless --demo-seconds -1)
check(2 "--screenshot-after wants seconds" --screenshot-after nan)
check(2 "is not a file" --headless --script "${WORK_DIR}")
check(2 "is not a file" --headless --script /dev/zero)
check(2 "not a regular file" --headless --profile /dev/zero)
check(1 "No space left on device" --headless --demo-seconds 0.1 --screenshot-after 0.1 --screenshot /dev/full)
check(0 "stopped; 0 found this run" --headless --demo-seconds 0.1)

# A data folder deep in a long path keeps the player's store.
set(deep "${WORK_DIR}/deep")
string(REPEAT "/dddddddddddddddddddddddddddddddddddddddddddddddddd" 12 levels)
set(deep "${deep}${levels}")
execute_process(COMMAND "${FINDABLES}" --headless --demo-seconds 0.1 --data-dir "${deep}" TIMEOUT 60
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT EXISTS "${deep}/settings.db" OR "${out}${err}" MATCHES "cannot open")
  message(SEND_ERROR "a long data folder: exit ${code}, output:\n${out}${err}")
endif()
