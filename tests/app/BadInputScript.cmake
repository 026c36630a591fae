# Runs the program with an input script that has a bad line: it must refuse to start with exit
# status 2 and name the file, the line and what is wrong, before opening anything.
set(script "${WORK_DIR}/bad-script.txt")
file(WRITE "${script}" "# drives to the shop\n0 wait-scene SceneMenu\n+1 press 640 360\n+0.5 relase\n")
execute_process(COMMAND "${PROGRAM}" --headless --data-dir "${WORK_DIR}/data" --input-script "${script}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
if(NOT status EQUAL 2)
  message(FATAL_ERROR "exit status ${status}, not 2\n${out}\n${err}")
endif()
if(NOT err MATCHES "bad-script.txt:4: unknown action 'relase'")
  message(FATAL_ERROR "the message does not name the line and the fault:\n${err}")
endif()
