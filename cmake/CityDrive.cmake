# Helpers that keep every module's CMakeLists.txt a few lines long.
#
# Sources are globbed per folder (with CONFIGURE_DEPENDS) so that adding a class is adding its
# header/source pair and nothing else; each folder is one library with explicit dependencies.

function(citydrive_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # GCC 12 reports -Wrestrict inside std::string's own inlined copies at -O2 (a known false
  # positive of that release); it says nothing about our code, so it is off for GCC 12 only.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  # Under ASan/UBSan instrumentation GCC's flow analysis sees uninitialised reads inside libstdc++
  # (std::regex, std::function) that do not exist; every other build keeps the warning.
  if(CITYDRIVE_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
  endif()
  if(CITYDRIVE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(CITYDRIVE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # Long soaks read this to run a shorter form: the sanitizers look for memory and UB faults, which
  # show in the first minutes as well as in the tenth, at several times the debug build's cost.
  add_compile_definitions(CITYDRIVE_SANITIZED=1)
  add_link_options(-fsanitize=address,undefined)
endif()

# citydrive_drop_nested(<list var> <folder>)
# A sub-folder with a CMakeLists.txt of its own is a library (or test) of its own: its files are
# taken out of the enclosing folder's glob, so a layer above a folder can live inside it
# (core/run sits above missions and city, which depend on core).
function(citydrive_drop_nested out dir)
  file(GLOB_RECURSE nested CONFIGURE_DEPENDS ${dir}/*/CMakeLists.txt)
  set(files ${${out}})
  foreach(n IN LISTS nested)
    get_filename_component(sub ${n} DIRECTORY)
    set(kept "")
    foreach(f IN LISTS files)
      string(FIND "${f}" "${sub}/" at)
      if(NOT at EQUAL 0)
        list(APPEND kept ${f})
      endif()
    endforeach()
    set(files ${kept})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# citydrive_module(<target> DIR <folder> [DEPS <targets>...])
# One static library from every .cpp in <folder> (recursively); include root is the repo root,
# so headers are included as "engine/core/GameObject.h" or "core/Game.h".
function(citydrive_module target)
  cmake_parse_arguments(M "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${M_DIR}/*.cpp ${CMAKE_SOURCE_DIR}/${M_DIR}/*.h)
  citydrive_drop_nested(srcs ${CMAKE_SOURCE_DIR}/${M_DIR})
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${M_DEPS})
  target_compile_definitions(${target} PUBLIC CITYDRIVE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  citydrive_warnings(${target})
endfunction()

# citydrive_test(<target> DIR <tests sub-folder> LIBS <targets>...)
# One GoogleTest executable per module, its cases registered with CTest one by one.
function(citydrive_test target)
  cmake_parse_arguments(T "" "DIR" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${T_DIR}/*.cpp ${CMAKE_SOURCE_DIR}/tests/${T_DIR}/*.h)
  citydrive_drop_nested(srcs ${CMAKE_SOURCE_DIR}/tests/${T_DIR})
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE ${T_LIBS} citydrive_testsupport PkgConfig::GMOCK PkgConfig::GTEST)
  citydrive_warnings(${target})
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${T_DIR})
endfunction()

# citydrive_bench(<target> SOURCES <files>... LIBS <targets>...)
function(citydrive_bench target)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${B_SOURCES})
  target_link_libraries(${target} PRIVATE ${B_LIBS} PkgConfig::BENCHMARK Threads::Threads)
  citydrive_warnings(${target})
endfunction()
