# The layers of the label program: markolin_warstwa() declares one target of the program together
# with the targets it uses. A target may use only targets declared before it, so the order of the
# declarations is the order of the layers, and a call upwards has no library to link against.
#
#   markolin_warstwa(<target> [OKNA | PROGRAM] [UZYWA <target>...])
#
# A library is static and links exactly the targets it names. OKNA marks a library of windows, the
# only kind that links Qt Widgets; PROGRAM makes an executable. Sources are added by the
# subsystem's own CMakeLists.txt.
#
# Every library gets a link check, warstwa_<target>: a program that links the whole library
# (each of its object files, used or not) and only what it names, so an upward call fails the
# build even where no program calls the code that makes it. markolin_zapisz_warstwy() writes the
# same graph with each target's files for the check of the includes (SprawdzWarstwy.cmake), which
# also refuses an upward include of a header that no link would notice.

set_property(GLOBAL PROPERTY MARKOLIN_WARSTWY "")
set(MARKOLIN_WARSTWY_MAIN ${CMAKE_CURRENT_LIST_DIR}/WarstwaMain.cpp)

function(markolin_warstwa cel)
  cmake_parse_arguments(ARG "OKNA;PROGRAM" "" "UZYWA" ${ARGN})
  get_property(zadeklarowane GLOBAL PROPERTY MARKOLIN_WARSTWY)
  foreach(nizszy IN LISTS ARG_UZYWA)
    if(NOT nizszy IN_LIST zadeklarowane)
      message(FATAL_ERROR "${cel} uses ${nizszy}, which is not declared before it: a layer may use only "
                          "the layers below it")
    endif()
  endforeach()

  if(ARG_PROGRAM)
    add_executable(${cel})
    target_link_libraries(${cel} PRIVATE ${ARG_UZYWA})
  else()
    add_library(${cel} STATIC)
    target_link_libraries(${cel} PUBLIC ${ARG_UZYWA})
    if(ARG_OKNA)
      target_link_libraries(${cel} PUBLIC Qt6::Widgets)
    endif()
    add_executable(warstwa_${cel} ${MARKOLIN_WARSTWY_MAIN})
    set_target_properties(warstwa_${cel} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_link_libraries(warstwa_${cel} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${cel}>")
  endif()

  set_property(GLOBAL APPEND PROPERTY MARKOLIN_WARSTWY ${cel})
  set_property(GLOBAL PROPERTY MARKOLIN_UZYWA_${cel} "${ARG_UZYWA}")
endfunction()

# Writes the graph for the include check: for each target the targets it names and its source
# files, as paths relative to `katalog`.
function(markolin_zapisz_warstwy plik katalog)
  get_property(warstwy GLOBAL PROPERTY MARKOLIN_WARSTWY)
  set(tresc "# Written by markolin_zapisz_warstwy() from the table in markolin/CMakeLists.txt.\n")
  string(APPEND tresc "set(WARSTWY \"${warstwy}\")\n")
  foreach(cel IN LISTS warstwy)
    get_property(uzywa GLOBAL PROPERTY MARKOLIN_UZYWA_${cel})
    get_target_property(zrodla ${cel} SOURCES)
    set(pliki)
    foreach(zrodlo IN LISTS zrodla)
      if(zrodlo MATCHES "^\\$<")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH zrodlo BASE_DIRECTORY ${katalog} NORMALIZE)
      cmake_path(IS_PREFIX katalog "${zrodlo}" NORMALIZE wewnatrz)
      if(wewnatrz)
        cmake_path(RELATIVE_PATH zrodlo BASE_DIRECTORY ${katalog})
        list(APPEND pliki ${zrodlo})
      endif()
    endforeach()
    string(APPEND tresc "set(UZYWA_${cel} \"${uzywa}\")\nset(PLIKI_${cel} \"${pliki}\")\n")
  endforeach()
  file(WRITE ${plik} "${tresc}")
endfunction()
