# cmake -DEXPECTED=CODE -P ExitCode.cmake PROGRAM [ARGUMENT...]
#
# Runs the program and passes when it ends with that code: for a test of what a program tells CTest,
# which would otherwise take that code as the verdict.
set(command)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE 4 ${last})
    list(APPEND command "${CMAKE_ARGV${index}}")
endforeach()
execute_process(COMMAND ${command} RESULT_VARIABLE result)
if(NOT result STREQUAL EXPECTED)
    message(FATAL_ERROR "${CMAKE_ARGV4} ended with ${result}, not ${EXPECTED}")
endif()
