# The target `tables` puts the safe-height tables beside the application: the sample set, or a licensed one.
# Tests always use the sample set, at LORVANE_SAMPLE_TABLES.

set(LORVANE_TABLES "" CACHE PATH "A folder of licensed safe-height tables to ship in place of the sample set")

set(LORVANE_SHIPPED_TABLES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/SafeHeightTable/CSV)
if(LORVANE_TABLES)
    set(LORVANE_SAMPLE_TABLES ${PROJECT_BINARY_DIR}/sample-tables)
else()
    set(LORVANE_SAMPLE_TABLES ${LORVANE_SHIPPED_TABLES})
endif()

add_custom_command(OUTPUT ${LORVANE_SAMPLE_TABLES}/SAMPLE.txt
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${LORVANE_SAMPLE_TABLES}
    COMMAND lorvane-sample-tables ${LORVANE_SAMPLE_TABLES}
    DEPENDS lorvane-sample-tables
    COMMENT "Writing the sample safe-height tables"
    VERBATIM)
add_custom_target(tables ALL DEPENDS ${LORVANE_SAMPLE_TABLES}/SAMPLE.txt)

if(LORVANE_TABLES)
    if(NOT EXISTS ${LORVANE_TABLES}/3/2/Contents.csv)
        message(FATAL_ERROR "LORVANE_TABLES holds no tables: ${LORVANE_TABLES}/3/2/Contents.csv is missing")
    endif()
    file(REAL_PATH ${LORVANE_TABLES} licensed)
    cmake_path(IS_PREFIX LORVANE_SHIPPED_TABLES ${licensed} would_be_emptied)
    if(would_be_emptied)
        message(FATAL_ERROR "LORVANE_TABLES must lie outside ${LORVANE_SHIPPED_TABLES}, which the build empties")
    endif()

    # Emptied first, so that no sample page survives among licensed ones without its warning.
    add_custom_target(licensed-tables
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${LORVANE_SHIPPED_TABLES}
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${licensed} ${LORVANE_SHIPPED_TABLES}
        COMMENT "Copying the licensed safe-height tables"
        VERBATIM)
    add_dependencies(tables licensed-tables)
endif()
