# add_module(<name> <folder> [FLAT] [PUBLIC <library>...] [PRIVATE <library>...])
#
# Makes a library of the sources in <folder>, which is relative to the calling CMakeLists.txt and is also how its
# headers are included ("engine/scene/Node.h"). Each module has an include root of its own that holds nothing but a
# link to its folder, so including a header of a module that is not among the libraries fails to build.
# FLAT leaves the subfolders to other modules.
function(add_module name folder)
    cmake_parse_arguments(PARSE_ARGV 2 module "FLAT" "" "PUBLIC;PRIVATE")
    cmake_path(SET source NORMALIZE ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    set(root ${CMAKE_BINARY_DIR}/include/${name})

    if(module_FLAT)
        file(GLOB sources CONFIGURE_DEPENDS ${source}/*.cpp)
        file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*.h)
        file(MAKE_DIRECTORY ${root}/${folder})
        foreach(header IN LISTS headers)
            file(CREATE_LINK ${source}/${header} ${root}/${folder}/${header} SYMBOLIC)
        endforeach()
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source}/*.cpp)
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY ${root}/${parent})
        file(CREATE_LINK ${source} ${root}/${folder} SYMBOLIC)
    endif()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${module_PUBLIC} PRIVATE ${module_PRIVATE})
endfunction()

# add_features(<feature>...)
#
# Makes the modules of each feature's folders under app/objects and app/layers, and lists them in FEATURE_MODULES. A
# feature sees what is common and its own objects, and no other feature.
function(add_features)
    file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} app/objects/* app/layers/*)
    foreach(feature IN LISTS ARGN)
        set(beneath app_common)
        foreach(kind objects layers)
            if(app/${kind}/${feature} IN_LIST folders)
                add_module(${feature}_${kind} app/${kind}/${feature} PUBLIC ${beneath})
                set(beneath ${feature}_${kind})
                list(APPEND modules ${beneath})
            endif()
        endforeach()
    endforeach()
    set(FEATURE_MODULES ${modules} PARENT_SCOPE)
endfunction()
