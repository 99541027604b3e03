# The program's command line as a user meets it on a terminal: --help and
# --version answer and end without a window (no display is set), anything
# unknown (a word, a second file) is refused with a message and a non-zero
# exit.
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
