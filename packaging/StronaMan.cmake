# A man page from a program's own help text, so that the two never disagree:
#
#   cmake -DPROGRAM=<exe> -DARGUMENTY=<arg;...> -DNAZWA=<name> -DOPIS=<one line> -DWERSJA=<version>
#         -DWYJSCIE=<name.1.gz> -P StronaMan.cmake
#
# The help's first line is the synopsis, the rest the description, kept as laid out (no filling).
# Compressed with gzip -9n: no name or time stamp, so the same help gives the same bytes.
cmake_minimum_required(VERSION 3.25)

set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{LANG} C.UTF-8)
execute_process(COMMAND ${PROGRAM} ${ARGUMENTY} OUTPUT_VARIABLE pomoc RESULT_VARIABLE kod)
if(NOT kod EQUAL 0 OR pomoc STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} ${ARGUMENTY} gave exit ${kod} and no help text")
endif()

# roff: a backslash is written \e, a minus \-, and a line must not start with a control character.
string(REPLACE "\\" "\\e" pomoc "${pomoc}")
string(REPLACE "-" "\\-" pomoc "${pomoc}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" pomoc "${pomoc}")
string(STRIP "${pomoc}" pomoc)
string(FIND "${pomoc}" "\n" koniec)
if(koniec EQUAL -1)
  set(skladnia "${pomoc}")
  set(opis "")
else()
  string(SUBSTRING "${pomoc}" 0 ${koniec} skladnia)
  math(EXPR poczatek "${koniec} + 1")
  string(SUBSTRING "${pomoc}" ${poczatek} -1 opis)
  string(STRIP "${opis}" opis)
endif()
string(REGEX REPLACE "^użycie: " "" skladnia "${skladnia}")

string(TOUPPER "${NAZWA}" naglowek)
file(WRITE ${WYJSCIE}.tmp
  ".TH ${naglowek} 1 \"\" \"${NAZWA} ${WERSJA}\" \"Markolin\"\n"
  ".nh\n"
  ".SH NAZWA\n${NAZWA} \\- ${OPIS}\n"
  ".SH SKŁADNIA\n.nf\n${skladnia}\n.fi\n"
  ".SH OPIS\n.nf\n.ta 16n 32n\n${opis}\n.fi\n")
execute_process(COMMAND gzip -9n -c ${WYJSCIE}.tmp OUTPUT_FILE ${WYJSCIE} RESULT_VARIABLE kod)
file(REMOVE ${WYJSCIE}.tmp)
if(NOT kod EQUAL 0)
  message(FATAL_ERROR "gzip failed for ${WYJSCIE}")
endif()
