# Finds the typefaces in their system packages and compiles them into a target, under ":/fonts/".
function(lorvane_embed_fonts target)
    foreach(font Roboto-Light.ttf Roboto-LightItalic.ttf Roboto-Bold.ttf RobotoSlab-Regular.otf DejaVuSans.ttf)
        string(MAKE_C_IDENTIFIER "LORVANE_FONT_${font}" path)
        find_file(${path} ${font} REQUIRED
            PATHS /usr/share/fonts /usr/local/share/fonts
            PATH_SUFFIXES truetype/roboto/unhinted/RobotoTTF opentype/roboto/slab truetype/dejavu)
        set_source_files_properties(${${path}} PROPERTIES QT_RESOURCE_ALIAS ${font})
        list(APPEND files ${${path}})
    endforeach()
    qt_add_resources(${target} fonts PREFIX /fonts OPTIONS --no-compress FILES ${files})
endfunction()
