# What keeps a clean build cheap: a faster linker when one is installed, and
# precompiled headers shared by every target whose flags allow it.

# --- Linker -----------------------------------------------------------------
# lld links the ~200 programs and libraries several times faster than the
# default linker; it is used only when installed and accepted by the compiler.
option(THERMVIEW_FAST_LINKER "Link with lld when it is installed" ON)
if(THERMVIEW_FAST_LINKER AND NOT DEFINED THERMVIEW_HAVE_LLD)
  find_program(THERMVIEW_LD_LLD NAMES ld.lld)
  set(THERMVIEW_HAVE_LLD OFF)
  if(THERMVIEW_LD_LLD)
    include(CheckCXXSourceCompiles)
    set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=lld)
    set(CMAKE_REQUIRED_QUIET ON)
    check_cxx_source_compiles("int main() { return 0; }" THERMVIEW_LLD_LINKS)
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
    unset(CMAKE_REQUIRED_QUIET)
    set(THERMVIEW_HAVE_LLD ${THERMVIEW_LLD_LINKS})
  endif()
  set(THERMVIEW_HAVE_LLD ${THERMVIEW_HAVE_LLD} CACHE INTERNAL "lld links for this compiler")
endif()
if(THERMVIEW_FAST_LINKER AND THERMVIEW_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# --- Unity build ----------------------------------------------------------------
# Each target's sources are compiled in batches of one translation unit, so
# the Qt headers they share are read once per batch instead of once per file.
# Names at file scope (anonymous namespaces, static functions) must therefore
# be unique within a target. A developer who wants one file per compile (for
# the smallest rebuild after an edit) may switch it off.
option(THERMVIEW_UNITY_BUILD "Compile each target's sources in batches" ON)
set(CMAKE_UNITY_BUILD ${THERMVIEW_UNITY_BUILD})
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)

# --- Precompiled headers ------------------------------------------------------
# Every test includes Qt Test, whose headers (all of Qt Core, and Qt Gui and
# Widgets parts) cost more to compile than most tests themselves; one donor
# target precompiles them once for all tests (tv_add_test). GCC checks each
# use and compiles the header text instead when a test's flags do not fit, so
# a mismatch costs time, never correctness (-Winvalid-pch names such tests);
# Clang refuses a mismatched one outright, so the sharing is for GCC only.
# The libraries are not given one: restoring a header image this large costs
# about what it saves in a single-file library source (the unity build below
# is what saves there).
set(_tv_pch_default OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(_tv_pch_default ON)
endif()
option(THERMVIEW_PCH "Precompile Qt Test's headers once for all tests (GCC)" ${_tv_pch_default})

if(THERMVIEW_PCH AND THERMVIEW_BUILD_TESTS)
  set(_tv_pch_source "${CMAKE_BINARY_DIR}/tv_pch_test.cpp")
  file(GENERATE OUTPUT "${_tv_pch_source}" CONTENT "int main() { return 0; }\n")
  # Compiled exactly as tv_add_test compiles a test.
  add_executable(tv_pch_test "${_tv_pch_source}")
  set_target_properties(tv_pch_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests/bin")
  tv_link_test_common(tv_pch_test)
  # The warnings every test is compiled with (tests/CMakeLists.txt).
  target_compile_options(tv_pch_test PRIVATE -Wall -Wextra)
  target_precompile_headers(tv_pch_test PRIVATE <QtTest/QtTest> <QtWidgets/QWidget> <QtGui/QImage>)
endif()

# tv_use_test_precompiled_headers(<test target>)
function(tv_use_test_precompiled_headers name)
  if(NOT TARGET tv_pch_test)
    return()
  endif()
  target_precompile_headers(${name} REUSE_FROM tv_pch_test)
  # The moc file of a test that includes its own .moc is all but empty; the
  # header image would cost it more than its whole compile.
  get_target_property(bindir ${name} BINARY_DIR)
  set_source_files_properties("${bindir}/${name}_autogen/mocs_compilation.cpp"
    TARGET_DIRECTORY ${name} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
