# The check of the includes between the layers (the ctest test "warstwy"):
#
#   cmake -DWARSTWY=<graph file> -DKATALOG=<source folder> -P SprawdzWarstwy.cmake
#
# Reads the graph that markolin_zapisz_warstwy() writes from the table in markolin/CMakeLists.txt
# and every `#include "<folder>/..."` of every source file under KATALOG, and fails, naming each,
# on an include of a file whose target the including file's target does not use (itself or
# through the targets it names). A header that only declares would pass every link; this check
# refuses it all the same.
#
# A file's target is the one that compiles it or the .cpp of its name; a header without one
# belongs to the first target declared with a source in its folder (or in a folder above).
cmake_minimum_required(VERSION 3.25)

include(${WARSTWY})

# What a target may include: its own files and, through the targets it names, all below them.
foreach(cel IN LISTS WARSTWY)
  set(DOSTEPNE_${cel} ${cel})
  foreach(nizszy IN LISTS UZYWA_${cel})
    list(APPEND DOSTEPNE_${cel} ${DOSTEPNE_${nizszy}})
  endforeach()
  list(REMOVE_DUPLICATES DOSTEPNE_${cel})
endforeach()

foreach(cel IN LISTS WARSTWY)
  foreach(plik IN LISTS PLIKI_${cel})
    cmake_path(REMOVE_EXTENSION plik LAST_ONLY OUTPUT_VARIABLE klucz)
    set(PLIK_${klucz} ${cel})
    cmake_path(GET plik PARENT_PATH folder)
    if(NOT DEFINED FOLDER_${folder})
      set(FOLDER_${folder} ${cel})
    endif()
  endforeach()
endforeach()

# The target of `sciezka` (relative to KATALOG), or nothing for a file outside every target.
function(wlasciciel sciezka wynik)
  cmake_path(REMOVE_EXTENSION sciezka LAST_ONLY OUTPUT_VARIABLE klucz)
  if(DEFINED PLIK_${klucz})
    set(${wynik} ${PLIK_${klucz}} PARENT_SCOPE)
    return()
  endif()
  cmake_path(GET sciezka PARENT_PATH folder)
  while(NOT folder STREQUAL "")
    if(DEFINED FOLDER_${folder})
      set(${wynik} ${FOLDER_${folder}} PARENT_SCOPE)
      return()
    endif()
    cmake_path(GET folder PARENT_PATH folder)
  endwhile()
  set(${wynik} "" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE pliki RELATIVE ${KATALOG} ${KATALOG}/*.cpp ${KATALOG}/*.h)
list(SORT pliki)
set(bledy)
set(sprawdzone 0)
foreach(plik IN LISTS pliki)
  wlasciciel(${plik} cel)
  if(cel STREQUAL "")
    continue()
  endif()
  file(STRINGS ${KATALOG}/${plik} linie REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
  foreach(linia IN LISTS linie)
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" naglowek "${linia}")
    wlasciciel(${naglowek} jego)
    if(jego STREQUAL "")
      continue()
    endif()
    math(EXPR sprawdzone "${sprawdzone} + 1")
    if(NOT jego IN_LIST DOSTEPNE_${cel})
      list(APPEND bledy "${plik}: #include \"${naglowek}\": ${cel} does not use ${jego}")
    endif()
  endforeach()
endforeach()

if(bledy)
  list(JOIN bledy "\n  " tekst)
  message(FATAL_ERROR "Includes that go against the layers (the table in markolin/CMakeLists.txt):\n  ${tekst}")
endif()
list(LENGTH pliki ile)
message(STATUS "${ile} files, ${sprawdzone} includes of the program's folders, each within its layer or below")
