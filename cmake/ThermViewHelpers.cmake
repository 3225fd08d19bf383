# One way to declare every library, test and benchmark of the tree.

# The adb server port of the tests (ANDROID_ADB_SERVER_PORT): never adb's own
# 5037, where a developer's server answers.
set(THERMVIEW_TEST_ADB_PORT 5947)

# tv_add_library(<name> [SHARED|STATIC] SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...]
#                [INCLUDE_DIRS ...])
# The folder of the calling CMakeLists is the public include folder, and so
# is its parent, so callers write either "cu.h" or "commonutil/cu.h".
# <NAME>_LIBRARY is defined while building, for the export macros.
function(tv_add_library name)
  cmake_parse_arguments(ARG "SHARED;STATIC" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS;INCLUDE_DIRS" ${ARGN})
  set(kind SHARED)
  if(ARG_STATIC)
    set(kind STATIC)
  endif()
  add_library(${name} ${kind} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC
    "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/.." ${ARG_INCLUDE_DIRS})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  string(TOUPPER "${name}" upper)
  target_compile_definitions(${name} PRIVATE ${upper}_LIBRARY)
  target_compile_options(${name} PRIVATE -Wall -Wextra)
endfunction()

# tv_add_test(<name> SOURCES ... [LIBS ...] [GUI] [SANITIZE] [TIMEOUT s] [SHARDS n])
# A Qt Test executable run by CTest on the offscreen platform. Its working
# folder is a fresh temporary folder under the build tree, and the application
# folder is given in THERMVIEW_APP_DIR for tests that need shipped data.
# The time limit catches a hang, not a slow machine: it comes from the
# program's own time, measured alone on one quiet core (tv_test_limit,
# tests/test-times.tsv). TIMEOUT s is only the limit of a program not
# measured yet. Qt Test's watchdog of one test function
# (QTEST_FUNCTION_TIMEOUT) is set to the same limit, so the two never
# disagree about what is a hang.
# SANITIZE: the sanitized run takes this test although its folder is not one
# of THERMVIEW_SANITIZE_TEST_FOLDERS.
# SHARDS n: n CTest entries <name>_shard<K>of<n>, each running the program
# with "-shard K/n" (tests/support/testshard.h), every one with the TIMEOUT;
# together they run every row once.
function(tv_add_test name)
  cmake_parse_arguments(ARG "GUI;SANITIZE" "TIMEOUT;SHARDS" "SOURCES;LIBS" ${ARGN})
  set(sanitize "")
  if(ARG_SANITIZE)
    set(sanitize ALSO)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  # Each source its own translation unit: a test's helper types live in an
  # anonymous namespace of its main file, which a unity batch would turn into
  # an included file (and every such type into a -Wsubobject-linkage warning).
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests/bin"
    UNITY_BUILD OFF)
  tv_link_test_common(${name})
  tv_use_test_precompiled_headers(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  # a program not measured yet: 600 s, or twice the limit it names (those
  # were estimated against a default of 120 s)
  set(timeout 600)
  if(ARG_TIMEOUT)
    math(EXPR own "${ARG_TIMEOUT} * 2")
    if(own GREATER timeout)
      set(timeout ${own})
    endif()
  endif()
  set(tests ${name})
  set(commands "${name}")
  if(ARG_SHARDS)
    set(tests "")
    set(commands "")
    foreach(k RANGE 1 ${ARG_SHARDS})
      list(APPEND tests ${name}_shard${k}of${ARG_SHARDS})
      list(APPEND commands "${name} -shard ${k}/${ARG_SHARDS}")
    endforeach()
  endif()
  foreach(test command IN ZIP_LISTS tests commands)
    separate_arguments(command)
    add_test(NAME ${test} COMMAND ${command})
    # Each test has home, configuration, data (the desktop's trash),
    # cache, temporary and runtime folders of its own. The adb a test finds
    # on its PATH is a stand-in that lists no device, unless the test brings
    # its own, and an adb that a test still reached would keep its server on
    # a port of the tests': no test reaches the machine's adb server.
    set_tests_properties(${test} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=*.debug=false;LC_ALL=C.UTF-8;ANDROID_ADB_SERVER_PORT=${THERMVIEW_TEST_ADB_PORT}")
    tv_test_own_folders(${test})
    set(standin "${CMAKE_SOURCE_DIR}/tests/support/adb-standin")
    if(CMAKE_VERSION VERSION_LESS 3.22)
      # (the PATH of the configuring shell, with the stand-in in front)
      set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "PATH=${standin}:$ENV{PATH}")
    else()
      set_property(TEST ${test} PROPERTY ENVIRONMENT_MODIFICATION "PATH=path_list_prepend:${standin}")
    endif()
    tv_test_limit(${test} ${timeout})
    tv_sanitize_test(${test} ${name} ${sanitize})
    get_test_property(${test} TIMEOUT limit)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=${limit}000")
  endforeach()
endfunction()

# tv_test_own_folders(<test>)
# Gives a CTest entry folders of its own under the build tree in place of the
# user's: home, configuration, data (the desktop's trash), cache, temporary
# and runtime folders (where the program keeps its private folder and its
# single-instance lock). No other program, no other test and no other clone's
# run reads or writes them, and what the test writes never lands in the
# folders of whoever runs it.
function(tv_test_own_folders test)
  set(own "${CMAKE_BINARY_DIR}/tests/own/${test}")
  file(MAKE_DIRECTORY "${own}/home" "${own}/config" "${own}/data" "${own}/cache" "${own}/tmp" "${own}/run")
  # the runtime folder is the user's own only with no access for others
  file(CHMOD "${own}/run" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
    "HOME=${own}/home" "XDG_CONFIG_HOME=${own}/config" "XDG_DATA_HOME=${own}/data" "XDG_CACHE_HOME=${own}/cache"
    "TMPDIR=${own}/tmp" "XDG_RUNTIME_DIR=${own}/run")
endfunction()

# tv_link_test_common(<target>)
# What every test is compiled and linked with. Every test sees the same Qt
# modules (so Qt Test's headers read alike everywhere and one precompiled
# header serves them all); the linker drops the ones a test does not use.
# QTEST_MAIN picks its application class from these modules, so a test
# without widgets says QTEST_GUILESS_MAIN. Every test has the dialog seam's
# test side (tests/support/scripteddialogprovider.h) and the test support's
# folder on its include path; the program links neither.
function(tv_link_test_common name)
  target_link_libraries(${name} PRIVATE Qt5::Test Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Network scripteddialogs)
  target_link_options(${name} PRIVATE "LINKER:--as-needed")
  target_compile_definitions(${name} PRIVATE
    THERMVIEW_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    THERMVIEW_TEST_ADB_DIR="${CMAKE_SOURCE_DIR}/tests/support/adb-standin"
    THERMVIEW_TEST_ADB_PORT=${THERMVIEW_TEST_ADB_PORT}
    THERMVIEW_APP_DIR="${THERMVIEW_APP_DIR}")
endfunction()

# tv_add_subdirectories(): adds every direct child folder that has a CMakeLists.txt,
# so parallel work on separate folders never edits a shared list.
function(tv_add_subdirectories)
  file(GLOB children CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${child}" AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt")
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# tv_add_folder_targets(<target> <directory> [EXCLUDED])
# Makes <target> depend on every target built by `all` that is declared under
# <directory> (recursively); with EXCLUDED, on the targets `all` leaves out
# too (a folder added with EXCLUDE_FROM_ALL).
function(tv_add_folder_targets target dir)
  set(every "${ARGV2}")
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    get_target_property(excluded ${t} EXCLUDE_FROM_ALL)
    if(NOT type STREQUAL "INTERFACE_LIBRARY" AND (NOT excluded OR every STREQUAL "EXCLUDED"))
      add_dependencies(${target} ${t})
    endif()
  endforeach()
  get_property(children DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(child ${children})
    tv_add_folder_targets(${target} "${child}" ${every})
  endforeach()
endfunction()

# tv_add_benchmark(<name> SOURCES ... [LIBS ...])
function(tv_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/bench/support")
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_LIBS})
endfunction()

# tv_add_fuzz_target(<name> SOURCES ... [LIBS ...] [DEFINES ...] [INCLUDE_DIRS ...])
# One fuzz target, two builds. The sources define LLVMFuzzerTestOneInput (and
# may define LLVMFuzzerInitialize); list beside the harness the sources of the
# code under test, so they are instrumented in the libFuzzer build.
# - <name>_replay, built with any compiler, feeds every file of the committed
#   corpus tests/fuzz/corpus/<name>/ (seeds plus every input that ever failed)
#   to the target once; CTest runs it, so a fixed crash stays fixed.
# - <name>, built only by a clang whose -fsanitize=fuzzer links, is the
#   libFuzzer program with address and undefined-behaviour checks:
#     build-fuzz/tests/bin/<name> -max_total_time=600 tests/fuzz/corpus/<name>
function(tv_add_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;DEFINES;INCLUDE_DIRS" ${ARGN})
  set(corpus "${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${name}")
  # The replay's main reads a folder of inputs whatever the target: compiled
  # once for every replay.
  if(NOT TARGET fuzzreplaymain)
    add_library(fuzzreplaymain OBJECT "${CMAKE_SOURCE_DIR}/tests/fuzz/replaymain.cpp")
  endif()
  add_executable(${name}_replay ${ARG_SOURCES} $<TARGET_OBJECTS:fuzzreplaymain>)
  set_target_properties(${name}_replay PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests/bin")
  target_include_directories(${name}_replay PRIVATE ${ARG_INCLUDE_DIRS})
  # FUZZ_REPLAY: a target that samples its slow checks takes every input here
  target_compile_definitions(${name}_replay PRIVATE ${ARG_DEFINES} FUZZ_REPLAY)
  target_link_libraries(${name}_replay PRIVATE ${ARG_LIBS})
  add_test(NAME ${name}_replay COMMAND ${name}_replay "${corpus}")
  set_tests_properties(${name}_replay PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=*.debug=false;LC_ALL=C.UTF-8")
  tv_test_limit(${name}_replay 300)
  tv_sanitize_test(${name}_replay ${name}_replay FUZZ)

  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    return()
  endif()
  if(NOT DEFINED THERMVIEW_HAVE_LIBFUZZER)
    include(CheckCXXSourceCompiles)
    set(CMAKE_REQUIRED_FLAGS "-fsanitize=fuzzer")
    set(CMAKE_REQUIRED_QUIET ON)
    check_cxx_source_compiles([[
#include <cstddef>
#include <cstdint>
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *, size_t) { return 0; }
]] THERMVIEW_HAVE_LIBFUZZER)
  endif()
  if(NOT THERMVIEW_HAVE_LIBFUZZER)
    return()
  endif()
  set(sanitizers -fsanitize=fuzzer,address,undefined)
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests/bin")
  target_include_directories(${name} PRIVATE ${ARG_INCLUDE_DIRS})
  target_compile_definitions(${name} PRIVATE ${ARG_DEFINES})
  target_compile_options(${name} PRIVATE ${sanitizers} -g -O1)
  target_link_options(${name} PRIVATE ${sanitizers})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
endfunction()
