# Runs the program headless twice on one data folder (first fresh, then as the first run left it):
# each run must get from the launcher to the menu by itself, and the menu must take a player's tap
# on Play (replayed from an input script) and open the missions scene. The fresh run first skips the
# first-run tutorial with the back key (SCRIPT_FRESH).
file(REMOVE_RECURSE "${DATA_DIR}")
foreach(run IN ITEMS fresh again)
  set(script "${SCRIPT}")
  if(run STREQUAL "fresh")
    set(script "${SCRIPT_FRESH}")
  endif()
  execute_process(COMMAND "${PROGRAM}" --headless --frames 20000 --until-scene SceneMissions --data-dir "${DATA_DIR}"
                          --input-script "${script}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 100)
  if(NOT "${out}${err}" MATCHES "Start-up reached SceneMenu")
    message(FATAL_ERROR "${run} run: the menu scene was not reached (exit status ${status})\n${out}\n${err}")
  endif()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${run} run: exit status ${status}: the tap on Play did not open the missions\n${out}\n${err}")
  endif()
  message(STATUS "${run} run reached the menu and Play opened the missions")
endforeach()
