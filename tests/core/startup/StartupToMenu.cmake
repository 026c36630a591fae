# Runs the program headless twice on one data folder (first fresh, then as the first run left it)
# and checks that each run reached the menu scene from the launcher.
file(REMOVE_RECURSE "${DATA_DIR}")
foreach(run IN ITEMS fresh again)
  execute_process(COMMAND "${PROGRAM}" --headless --frames 20000 --until-scene SceneMenu --data-dir "${DATA_DIR}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 100)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${run} run: exit status ${status}\n${out}\n${err}")
  endif()
  if(NOT "${out}${err}" MATCHES "Start-up reached SceneMenu")
    message(FATAL_ERROR "${run} run: the menu scene was not reached\n${out}\n${err}")
  endif()
  message(STATUS "${run} run reached the menu")
endforeach()
