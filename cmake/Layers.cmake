# lorvane_add_library(<name> <folder> [FLAT] [USES <targets>...] [PRIVATE_USES <targets>...])
#
# Makes the static library lorvane::<name> from a folder and, unless FLAT, its subfolders.
#
# No source folder is on the include path. Each library exports a directory that holds one link to its own top folder,
# so "model/Scaffold.h" can be included only where lorvane::model is among the USES.
function(lorvane_add_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "FLAT" "" "USES;PRIVATE_USES")

    if(arg_FLAT)
        file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    endif()

    string(REGEX REPLACE "/.*" "" top ${folder})
    set(exported ${PROJECT_BINARY_DIR}/include/${top})
    file(MAKE_DIRECTORY ${exported})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${top} ${exported}/${top} SYMBOLIC)

    add_library(lorvane_${name} STATIC ${sources})
    add_library(lorvane::${name} ALIAS lorvane_${name})
    set_target_properties(lorvane_${name} PROPERTIES AUTOMOC ON)
    target_include_directories(lorvane_${name} PUBLIC ${exported})
    target_link_libraries(lorvane_${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE_USES})
endfunction()

# lorvane_add_program(<name> <folder> USES <targets>...): a program from all the sources under a folder.
# Building it also puts the safe-height tables in place.
function(lorvane_add_program name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    if(NOT name STREQUAL "lorvane-sample-tables")
        add_dependencies(${name} tables)
    endif()
endfunction()
