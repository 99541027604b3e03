# The program's command line as a user meets it on a terminal: --help and
# --version answer and end without a window (no display is set), anything
# unknown (a word, a second file) is refused with a message and a non-zero
# exit. Started with no screen at all (no display and no platform chosen) it
# says in Danish what it needs and ends with exit code 1.
cmake_minimum_required(VERSION 3.25)

function(run expect_code)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb
                          ${PROGRAM} ${ARGN}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  if(NOT code STREQUAL "${expect_code}")
    message(FATAL_ERROR "'${ARGN}': exit ${code}, expected ${expect_code}\nstdout: ${out}\nstderr: ${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# As on a machine without a desktop: no display and no platform chosen. The
# program is started by env, which gives it its own exit status, so an abort
# is not mistaken for exit code 1.
find_program(ENV_PROGRAM env REQUIRED)
function(run_without_screen expect_code)
  execute_process(COMMAND ${ENV_PROGRAM} -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${PROGRAM} ${ARGN}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  if(NOT code STREQUAL "${expect_code}")
    message(FATAL_ERROR "without a screen '${ARGN}': exit ${code}, expected ${expect_code}\nstdout: ${out}\nstderr: ${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_in text what)
  string(FIND "${text}" "${what}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected '${what}' in:\n${text}")
  endif()
endfunction()

run(0 --version)
if(NOT out STREQUAL "Zorvel 123, Version 270708\n" OR NOT err STREQUAL "")
  message(FATAL_ERROR "--version gave '${out}' / '${err}'")
endif()
run(0 -v)
expect_in("${out}" "Version 270708")

run(0 --help)
expect_in("${out}" "Brug: zorvel [tilvalg]")
expect_in("${out}" "--version")
expect_in("${out}" "Vis denne hjælp")
expect_in("${out}" "Brug: zorvel [tilvalg] [FIL]")
expect_in("${out}" "Med en FIL")

run(2 --bogus)
expect_in("${err}" "ukendt tilvalg: bogus")
expect_in("${err}" "zorvel --help")
if(NOT out STREQUAL "")
  message(FATAL_ERROR "an unknown option printed to standard output: ${out}")
endif()

run(2 extra-word)
expect_in("${err}" "uventet argument: extra-word")
run(2 first.zorvel second.zorvel)
expect_in("${err}" "uventet argument: second.zorvel")

# Without a screen: a Danish message on standard error, nothing on standard
# output, exit code 1; also when a lesson file is named.
foreach(arguments "" "lektion.zorvel")
  run_without_screen(1 ${arguments})
  expect_in("${err}" "kræver et grafisk skrivebord")
  expect_in("${err}" "hverken DISPLAY eller WAYLAND_DISPLAY er sat")
  expect_in("${err}" "QT_QPA_PLATFORM=offscreen zorvel")
  expect_in("${err}" "zorvel -platform xcb")
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "a start without a screen printed to standard output: ${out}")
  endif()
endforeach()
# --help and --version still answer, and the command line is still checked
# first.
run_without_screen(0 --version)
if(NOT out STREQUAL "Zorvel 123, Version 270708\n" OR NOT err STREQUAL "")
  message(FATAL_ERROR "--version without a screen gave '${out}' / '${err}'")
endif()
run_without_screen(0 --help)
expect_in("${out}" "Brug: zorvel [tilvalg] [FIL]")
run_without_screen(2 --bogus)
expect_in("${err}" "ukendt tilvalg: bogus")
