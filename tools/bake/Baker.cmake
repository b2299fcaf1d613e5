# add_bake_module(<folder> [PUBLIC <library>...] [PRIVATE <library>...])
#
# Makes the module bake_<folder>. Its source files can include "CodeDigest.h" for `kCodeDigest`, a digest of the code
# in the folder and in the bake modules it is built on. Every key starts with it, so editing a step rebakes what that
# step makes and nothing else.
function(add_bake_module folder)
    set(name bake_${folder})
    add_module(${name} bake/${folder} ${ARGN})

    file(GLOB_RECURSE code CONFIGURE_DEPENDS bake/${folder}/*.cpp bake/${folder}/*.h)
    foreach(library IN LISTS ARGN)
        if(TARGET ${library})
            get_property(inherited TARGET ${library} PROPERTY BAKE_CODE)
            list(APPEND code ${inherited})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES code)
    set_property(TARGET ${name} PROPERTY BAKE_CODE ${code})

    set(generated ${CMAKE_BINARY_DIR}/generated/${name})
    set(script ${PROJECT_SOURCE_DIR}/cmake/CodeDigest.cmake)
    add_custom_command(OUTPUT ${generated}/CodeDigest.h DEPENDS ${code} ${script} VERBATIM
                       COMMAND ${CMAKE_COMMAND} -DHEADER=${generated}/CodeDigest.h "-DFILES=${code}" -P ${script})
    target_sources(${name} PRIVATE ${generated}/CodeDigest.h)
    target_include_directories(${name} PRIVATE ${generated})
endfunction()

# What the steps are built on. The core only decides when things are made, so its code is in no key.
add_bake_module(image PUBLIC engine_system PRIVATE PkgConfig::deflate PkgConfig::zlib PkgConfig::stb)
target_compile_options(bake_image PRIVATE -O2) # Loops over millions of pixels, in every build.
add_module(bake_core bake/core PUBLIC bake_image PRIVATE PkgConfig::sodium Threads::Threads)
add_bake_module(svg PUBLIC bake_core bake_image
                PRIVATE PkgConfig::rsvg PkgConfig::expat PkgConfig::fontconfig PkgConfig::stb)
add_module(bake_schema bake/schema PUBLIC bake_core)
add_module(bake_contact bake/contact PUBLIC bake_core PRIVATE bake_svg)

# The steps.
add_bake_module(pictures PUBLIC bake_svg)
add_bake_module(audio PUBLIC bake_core PRIVATE bake_schema)
target_compile_options(bake_audio PRIVATE -O2) # Loops over millions of samples.
add_bake_module(fonts PUBLIC bake_svg PRIVATE bake_schema)
add_bake_module(particles PUBLIC bake_core PRIVATE bake_schema)
add_bake_module(tables PUBLIC bake_svg)
add_bake_module(layouts PUBLIC bake_svg PRIVATE bake_schema bake_fonts)
add_bake_module(figures PUBLIC bake_svg engine_skeleton PRIVATE bake_schema)
add_bake_module(diary PUBLIC bake_svg PRIVATE bake_figures bake_layouts bake_schema)

add_module(bake_rehearsal bake/rehearsal PUBLIC bake_figures PRIVATE bake_contact)
add_module(bake_steps bake/steps PUBLIC
           bake_figures
           bake_diary
           bake_audio
           bake_fonts
           bake_layouts
           bake_particles
           bake_tables
           bake_pictures
)

add_executable(bake bake/main.cpp)
target_link_libraries(bake PRIVATE bake_contact bake_rehearsal bake_steps CLI11::CLI11)
target_compile_definitions(bake PRIVATE ASSETS_FOLDER="${PROJECT_SOURCE_DIR}/assets" LABEL_FONT="${LABEL_FONT}")

# The baker itself knows what is out of date, so it always runs.
add_custom_target(resources ALL COMMAND bake COMMENT "Baking the resources" USES_TERMINAL)
