# Runs every fuzz target once on each of its seed inputs:
#   cmake -P replay_corpora.cmake <corpus folder> <target>=<program> ...
# Each program runs its target on the files named after it (the libFuzzer build of the target,
# or its replay without libFuzzer). Fails, naming the target, when a target has no seeds or its
# program fails on them.

math(EXPR last "${CMAKE_ARGC} - 1")
set(corpora "${CMAKE_ARGV3}")
set(failed 0)
foreach(index RANGE 4 ${last})
  string(FIND "${CMAKE_ARGV${index}}" "=" equals)
  string(SUBSTRING "${CMAKE_ARGV${index}}" 0 ${equals} target)
  math(EXPR after "${equals} + 1")
  string(SUBSTRING "${CMAKE_ARGV${index}}" ${after} -1 program)

  file(GLOB inputs LIST_DIRECTORIES false "${corpora}/${target}/*")
  list(LENGTH inputs count)
  if(count EQUAL 0)
    message("${target}: no seed inputs in ${corpora}/${target}")
    math(EXPR failed "${failed} + 1")
    continue()
  endif()
  list(SORT inputs)
  execute_process(COMMAND "${program}" ${inputs} RESULT_VARIABLE result OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  if(result STREQUAL "0")
    message("${target}: ${count} seed inputs")
  else()
    message("${target} failed (${result}) on its seed inputs:\n${output}")
    math(EXPR failed "${failed} + 1")
  endif()
endforeach()
if(NOT failed EQUAL 0)
  message(FATAL_ERROR "replay_corpora: ${failed} target(s) failed")
endif()
