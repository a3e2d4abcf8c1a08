cmake_minimum_required(VERSION 3.25)
# What the terminal shows: --help and --version on standard output with exit 0, a bad option on
# standard error with exit 2, on a machine without a sound card one line from the game instead
# of the sound library's own messages, and a headless run that does not load SDL.
#   cmake -DGAME=<casestudio> -DWORK_DIR=<scratch folder> -P command_line_test.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

foreach(option --help --version)
  execute_process(COMMAND "${GAME}" ${option} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR out STREQUAL "" OR NOT err STREQUAL "")
    message(FATAL_ERROR "${option}: exit ${rc}, output '${out}', errors '${err}'")
  endif()
endforeach()
execute_process(COMMAND "${GAME}" --version OUTPUT_VARIABLE out)
if(NOT out MATCHES "^casestudio [0-9]+\\.[0-9]+\\.[0-9]+\n$")
  message(FATAL_ERROR "--version printed '${out}'")
endif()
execute_process(COMMAND "${GAME}" --no-such-option RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "unknown option")
  message(FATAL_ERROR "a bad option: exit ${rc}, output '${out}', errors '${err}'")
endif()

# No sound card: ALSA pointed at a device that does not exist, as on a server.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa
                        AUDIODEV=casestudio_no_such_card "${GAME}" --seconds 0.5 --data-dir "${WORK_DIR}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game without a sound card failed (${rc}): ${err}")
endif()
if(err MATCHES "ALSA lib")
  message(FATAL_ERROR "the sound library's messages reached the terminal:\n${err}")
endif()
string(REGEX MATCHALL "[^\n]*Audio[^\n]*" audio_lines "${out}${err}")
list(LENGTH audio_lines n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "expected one line about the sound, got ${n}:\n${out}${err}")
endif()
# A headless run loads neither SDL nor its libraries (the dynamic loader names each object it
# opens); a screenshot asks for them and gets them.
foreach(run "headless" "screenshot")
  set(extra)
  if(run STREQUAL "screenshot")
    set(extra --screenshot "${WORK_DIR}/shot.png")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env LD_DEBUG=files SDL_VIDEODRIVER=offscreen
                          "${GAME}" --headless --seconds 0.2 ${extra}
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${run}: exit ${rc}")
  endif()
  if(run STREQUAL "headless" AND err MATCHES "file=[^ ]*libSDL2")
    message(FATAL_ERROR "a headless run loaded SDL")
  endif()
  if(run STREQUAL "screenshot" AND NOT err MATCHES "file=[^ ]*libSDL2")
    message(FATAL_ERROR "the screenshot was taken without SDL")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
