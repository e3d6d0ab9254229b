set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_SHARED_LIBRARY_PREFIX "")
set(CMAKE_SHARED_MODULE_PREFIX "")

add_compile_definitions(NOMINMAX _WIN32_WINNT=0x0601)

# Sources are UTF-8 and texts are Windows-1252. Machine faults become C++ exceptions, so any
# instruction may throw.
set(options
    -Wall -Wextra -Wconditionally-supported -Werror
    -fexec-charset=CP1252 -fnon-call-exceptions "-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=")
if(KW_CHECKED)
    list(APPEND options -O1 -fsanitize=undefined -fsanitize-undefined-trap-on-error)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
else()
    list(APPEND options -O2)
    add_link_options(-s)
endif()
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${options}>")
