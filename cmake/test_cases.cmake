# Registers a GoogleTest program's cases with CTest.
#
# Where the tests run directly, each case is a test of its own. Under an
# emulator every test starts the emulator afresh, which costs more than most
# cases do: about a tenth of a second under qemu or wine, and about a second
# for Node to compile a test module. There the cases run in a few shards, one
# start each; GoogleTest deals the cases out by its sharding variables.
# SHARDS says how many (one unless given): enough that the last to end
# leaves the other job little time idle. LONGEST names a case that takes
# longest there: it runs alone and starts first (COST), so that the shards
# fill the other job beside it.
#
#   norvale_add_test_cases(TARGET [SHARDS n] [LONGEST case] [DISCOVERY_TIMEOUT seconds])
include(GoogleTest)

function(norvale_add_test_cases target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SHARDS;LONGEST;DISCOVERY_TIMEOUT" "")
  if(NOT arg_DISCOVERY_TIMEOUT)
    set(arg_DISCOVERY_TIMEOUT 60)
  endif()
  if(NOT arg_SHARDS)
    set(arg_SHARDS 1)
  endif()
  set(rest "*")
  if(arg_LONGEST)
    set(rest "-${arg_LONGEST}")
  endif()

  if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    if(NOT arg_LONGEST)
      gtest_discover_tests(${target} DISCOVERY_TIMEOUT ${arg_DISCOVERY_TIMEOUT})
      return()
    endif()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT ${arg_DISCOVERY_TIMEOUT} TEST_FILTER ${rest})
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT ${arg_DISCOVERY_TIMEOUT} TEST_FILTER ${arg_LONGEST}
                         PROPERTIES COST 2000)
    return()
  endif()

  if(arg_LONGEST)
    add_test(NAME ${target}.${arg_LONGEST} COMMAND ${target} --gtest_filter=${arg_LONGEST} --gtest_color=no)
    set_tests_properties(${target}.${arg_LONGEST} PROPERTIES COST 2000)
  endif()
  math(EXPR last "${arg_SHARDS} - 1")
  foreach(shard RANGE ${last})
    set(name ${target}.shard_${shard}_of_${arg_SHARDS})
    add_test(NAME ${name} COMMAND ${target} --gtest_filter=${rest} --gtest_color=no)
    set_tests_properties(${name} PROPERTIES COST 100 ENVIRONMENT
                         "GTEST_TOTAL_SHARDS=${arg_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()
