# One precompiled header for every library of src/: they are all built with the same flags, so
# one compilation of the Qt headers serves them all (a target with other flags, such as a
# sanitizer, precompiles its own).
add_library(velmora_pch OBJECT ${PROJECT_SOURCE_DIR}/src/pch.cpp)
target_link_libraries(velmora_pch PRIVATE Qt6::Core)
target_precompile_headers(velmora_pch PRIVATE ${PROJECT_SOURCE_DIR}/src/pch.h)

# velmora_use_pch(<target>): the target uses the shared precompiled header of src/.
function(velmora_use_pch target)
    target_precompile_headers(${target} REUSE_FROM velmora_pch)
endfunction()

# velmora_add_library(<name> SOURCES ... [LIBS ...])
# One static library per folder of src/.
function(velmora_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    velmora_use_pch(${name})
endfunction()
