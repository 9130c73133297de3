# Adds those of the named folders that have a CMakeLists.txt.
function(vrk_add_subdirectories)
    foreach(folder ${ARGN})
        file(GLOB script CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
        if(script)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

function(vrk_use_precompiled_header target hot)
    if(hot)
        target_compile_options(${target} PRIVATE ${VRK_HOT_OPTIONS})
        target_precompile_headers(${target} REUSE_FROM vrk_precompiled_hot)
    else()
        target_precompile_headers(${target} REUSE_FROM vrk_precompiled)
    endif()
endfunction()

# vrk_library(NAME [HOT] [SOURCES files...] [USES libraries...] [PACKAGES pkg-config names...] [LINKS targets...])
#
# Makes vrk::NAME of every .cpp file below the current folder, or of SOURCES. Its objects are always linked whole,
# because components register themselves. HOT code is optimized in `dev` too. PACKAGES and LINKS are third-party
# libraries, whose headers only this library sees.
function(vrk_library name)
    cmake_parse_arguments(ARG "HOT" "" "SOURCES;USES;PACKAGES;LINKS" ${ARGN})
    if(NOT ARG_SOURCES)
        file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS *.cpp)
        list(FILTER ARG_SOURCES EXCLUDE REGEX "/plugin/[^/]+$")
    endif()
    if(ARG_PACKAGES)
        pkg_check_modules(packages_of_${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARG_PACKAGES})
        list(APPEND ARG_LINKS PkgConfig::packages_of_${name})
    endif()
    list(TRANSFORM ARG_USES PREPEND vrk::)

    add_library(vrk_${name} OBJECT ${ARG_SOURCES})
    target_link_libraries(vrk_${name} PUBLIC ${ARG_USES} fmt::fmt PRIVATE ${ARG_LINKS})
    vrk_use_precompiled_header(vrk_${name} ${ARG_HOT})

    add_library(vrk_${name}_whole INTERFACE)
    target_link_libraries(vrk_${name}_whole INTERFACE vrk_${name} $<TARGET_OBJECTS:vrk_${name}>)
    add_library(vrk::${name} ALIAS vrk_${name}_whole)
endfunction()

# vrk_plugin(NAME [PACKAGES pkg-config names...] [LINKS targets...])
#
# Makes lib/varnek-NAME.so of the folder plugin/, which vrk_library leaves out. Whatever uses vrk::NAME gets it built,
# and opens it with LoadPlugin(NAME) when it is first needed.
function(vrk_plugin name)
    cmake_parse_arguments(ARG "" "" "PACKAGES;LINKS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS plugin/*.cpp)
    if(ARG_PACKAGES)
        pkg_check_modules(packages_of_${name}_plugin REQUIRED QUIET IMPORTED_TARGET ${ARG_PACKAGES})
        list(APPEND ARG_LINKS PkgConfig::packages_of_${name}_plugin)
    endif()

    add_library(vrk_${name}_plugin MODULE ${sources})
    set_target_properties(vrk_${name}_plugin PROPERTIES
        PREFIX "" OUTPUT_NAME varnek-${name} LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
    target_link_libraries(vrk_${name}_plugin PRIVATE ${ARG_LINKS} fmt::fmt)
    vrk_use_precompiled_header(vrk_${name}_plugin TRUE)
    add_dependencies(vrk_${name}_whole vrk_${name}_plugin)
endfunction()

# vrk_program(NAME [HOT] SOURCES files... [USES libraries...] [LINKS targets...])
function(vrk_program name)
    cmake_parse_arguments(ARG "HOT" "" "SOURCES;USES;LINKS" ${ARGN})
    list(TRANSFORM ARG_USES PREPEND vrk::)
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_USES} ${ARG_LINKS})
    vrk_use_precompiled_header(${name} ${ARG_HOT})
endfunction()
