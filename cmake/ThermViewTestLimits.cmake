# Each test's time limit, from its own time.
#
# tests/test-times.tsv holds, for each CTest entry, the seconds it took alone
# on one quiet core (scripts/measure-test-times.sh writes it). A limit is
# there to catch a hang, not a slow machine, so it is that time many times
# over: THERMVIEW_TEST_TIME_MARGIN times, never below
# THERMVIEW_TEST_TIME_FLOOR seconds (starting a process, its display
# platform and its sanitizers can take several seconds on a crowded machine
# whatever the test does) and never above THERMVIEW_TEST_TIME_CAP (an hour:
# a longer limit would only outlast the whole run it is part of). The
# sanitized build gives THERMVIEW_SANITIZED_TIME_FACTOR times that
# (tv_sanitize_test).
#
# The margin: a stretch of 6 to 30 times a test's quiet time was seen in the
# whole suite at about eight CPU workers per core. Beside three workers per
# core (18 on 6 cores, with other builds on the machine, a load of about 30
# on 8 cores) the normal build's tests took a median 1.7 and at most 5 times
# their time alone; the sanitized build's took 6 to 110 times the normal
# build's time alone, the short ones the most (those keep to the floor), and
# tst_onefigure 1118 s against 20.7 s: 71 % of a limit with a factor of three.
set(THERMVIEW_TEST_TIME_MARGIN 25)
set(THERMVIEW_SANITIZED_TIME_FACTOR 5)
set(THERMVIEW_TEST_TIME_FLOOR 120)
set(THERMVIEW_TEST_TIME_CAP 3600)
set(THERMVIEW_TEST_TIMES "${CMAKE_SOURCE_DIR}/tests/test-times.tsv")

set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${THERMVIEW_TEST_TIMES}")
if(EXISTS "${THERMVIEW_TEST_TIMES}")
  file(STRINGS "${THERMVIEW_TEST_TIMES}" _tv_time_rows REGEX "^[A-Za-z0-9_]+\t[0-9.]+$")
  foreach(_tv_row IN LISTS _tv_time_rows)
    string(REGEX MATCH "^([A-Za-z0-9_]+)\t([0-9.]+)$" _tv_match "${_tv_row}")
    set_property(GLOBAL PROPERTY "TV_TEST_TIME_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
  endforeach()
endif()

# tv_test_limit(<test> <fallback seconds>)
# Sets the test's TIMEOUT from its measured time, or to the fallback for a
# test that has not been measured yet (a new one, until the table is written
# again).
#
# The measured time is also the test's COST: with no timings of its own yet
# (a fresh clone), CTest then starts the longest tests first, so a long one
# does not begin near the end and keep the run waiting for it alone.
function(tv_test_limit test fallback)
  get_property(measured GLOBAL PROPERTY "TV_TEST_TIME_${test}")
  set(limit ${fallback})
  if(NOT "${measured}" STREQUAL "")
    set_tests_properties(${test} PROPERTIES COST ${measured})
    # whole seconds, rounded up
    string(REGEX REPLACE "\\..*$" "" whole "${measured}")
    math(EXPR limit "(${whole} + 1) * ${THERMVIEW_TEST_TIME_MARGIN}")
    if(limit LESS THERMVIEW_TEST_TIME_FLOOR)
      set(limit ${THERMVIEW_TEST_TIME_FLOOR})
    elseif(limit GREATER THERMVIEW_TEST_TIME_CAP)
      set(limit ${THERMVIEW_TEST_TIME_CAP})
    endif()
  endif()
  set_tests_properties(${test} PROPERTIES TIMEOUT ${limit})
endfunction()
