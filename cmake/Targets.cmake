# Functions that declare the project's targets, and the runtime libraries that stand beside them.

set(KW_PRECOMPILED_HEADERS
    <windows.h> <commctrl.h> <shlobj.h>
    <algorithm> <array> <atomic> <functional> <list> <map> <memory> <mutex> <optional> <set> <span>
    <string> <string_view> <unordered_map> <vector>)
add_library(precompiled OBJECT "${CMAKE_CURRENT_LIST_DIR}/Precompiled.cpp")
target_precompile_headers(precompiled PRIVATE ${KW_PRECOMPILED_HEADERS})

# Gives a target every C++ source below the current folder.
function(kw_add_folder_sources target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# A platform layer: one DLL made of the current folder. It exports all it defines, and its headers
# are included as "folder/Header.h".
function(kw_add_layer target output_name)
    add_library(${target} SHARED)
    kw_add_folder_sources(${target})
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${output_name})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/platform")
    target_link_options(${target} PRIVATE -Wl,--export-all-symbols)
    add_dependencies(${target} runtime)
endfunction()

# The C++ runtime is shared, so that exceptions and allocations may cross from one DLL to another.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(unwinder libgcc_s_seh-1.dll)
else()
    set(unwinder libgcc_s_dw2-1.dll)
endif()
foreach(name libstdc++-6.dll ${unwinder} libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
                    OUTPUT_VARIABLE original OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(copy "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name}")
    add_custom_command(OUTPUT "${copy}" COMMAND ${CMAKE_STRIP} -o "${copy}" "${original}" DEPENDS "${original}")
    list(APPEND KW_RUNTIME_LIBRARIES "${copy}")
endforeach()
add_custom_target(runtime DEPENDS ${KW_RUNTIME_LIBRARIES})

set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)
