# THERMVIEW_SANITIZE: a build folder whose every library, program and test is
# compiled with AddressSanitizer and UndefinedBehaviorSanitizer, for running
# the tests that open camera files and family windows. Any report fails the
# test that shows it: undefined behaviour stops the process
# (-fno-sanitize-recover), and so does every AddressSanitizer report,
# leaks included. scripts/test.sh configures it in build-asan/:
#   cmake -S . -B build-asan -G Ninja -DTHERMVIEW_SANITIZE=ON
#   cmake --build build-asan --target sanitize_tests
#   cd build-asan && ctest -L sanitize
option(THERMVIEW_SANITIZE "Compile everything with ASan and UBSan; sanitize_tests builds the tests run so" OFF)

# The test folders whose tests the sanitized build runs: the camera-file
# library, the plug-ins and their family windows, the image-analysis page,
# the multi-image page, and the frames that cross threads (the live page's
# and a family window's, while the GUI thread is held). Every fuzz target's
# corpus replay runs there too.
set(THERMVIEW_SANITIZE_TEST_FOLDERS
  cameraformat plugincommon tavelo tavelowindow tavelotools ressik obrano fiskel lorvan
  analysispage multiimage multiimagepage multiimagereports threadhandoff)

if(THERMVIEW_SANITIZE)
  if(THERMVIEW_BUILD_BENCH)
    message(STATUS "THERMVIEW_SANITIZE: benchmarks are not built in a sanitized folder")
    set(THERMVIEW_BUILD_BENCH OFF CACHE BOOL "Build the benchmarks" FORCE)
  endif()
  # -O1: fast enough to run, with stacks that stay readable. No debug
  # information: even -g1 adds a quarter to every compile, and this stage
  # must fit the test command's time. Undefined-behaviour reports still give
  # file and line, AddressSanitizer's the functions (from the symbol table);
  # for its file and line, configure with -DCMAKE_CXX_FLAGS=-g1.
  set(_tv_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
  add_compile_options(${_tv_sanitize_flags} -O1)
  add_link_options(-fsanitize=address,undefined)
  # Leak reports from inside the libraries we build on, each explained there.
  set(THERMVIEW_LSAN_SUPPRESSIONS "${CMAKE_SOURCE_DIR}/tests/sanitize/lsan.supp")
  # LD_LIBRARY_PATH: the sanitizer's dlopen wrapper calls dlopen from its own
  # library, whose run path is empty, so a module the program opens by name
  # (the video module) is found only through this path.
  set(THERMVIEW_SANITIZE_ENV
    "LD_LIBRARY_PATH=${THERMVIEW_APP_DIR}"
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0:strict_init_order=1"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    "LSAN_OPTIONS=suppressions=${THERMVIEW_LSAN_SUPPRESSIONS}:print_suppressions=0")
  add_custom_target(sanitize_tests)
  # GLib's first quark table, dropped on purpose when GLib outgrows it, is
  # marked for the leak check by every sanitized test (the file says how).
  pkg_check_modules(GLIB REQUIRED IMPORTED_TARGET glib-2.0)
  add_library(tv_glibquarktable OBJECT "${CMAKE_SOURCE_DIR}/tests/sanitize/glibquarktable.cpp")
  target_link_libraries(tv_glibquarktable PUBLIC PkgConfig::GLIB)
endif()

# tv_sanitize_test(<test> <target>)
# Registers a test with the sanitized run when its folder is one of
# THERMVIEW_SANITIZE_TEST_FOLDERS (or FUZZ or ALSO is given): label "sanitize",
# built by sanitize_tests, run with the sanitizers' options and more time.
function(tv_sanitize_test test target)
  cmake_parse_arguments(ARG "FUZZ;ALSO" "" "" ${ARGN})
  get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  if(NOT ARG_FUZZ AND NOT ARG_ALSO AND NOT folder IN_LIST THERMVIEW_SANITIZE_TEST_FOLDERS)
    return()
  endif()
  set_property(TEST ${test} APPEND PROPERTY LABELS sanitize)
  if(NOT THERMVIEW_SANITIZE)
    return()
  endif()
  add_dependencies(sanitize_tests ${target})
  target_link_libraries(${target} PRIVATE tv_glibquarktable)
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT ${THERMVIEW_SANITIZE_ENV})
  get_test_property(${test} TIMEOUT timeout)
  if(timeout)
    math(EXPR timeout "${timeout} * ${THERMVIEW_SANITIZED_TIME_FACTOR}")
    set_tests_properties(${test} PROPERTIES TIMEOUT ${timeout})
  endif()
endfunction()
