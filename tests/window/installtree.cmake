# Installs the build into a scratch prefix and checks what the Debian package must carry:
# the machine-readable copyright file with the GPL-3.0-or-later licence, the compressed
# changelog of this version, and the licence in the AppStream metadata.
# Variables: BUILD_DIR, SOURCE_DIR, VERSION, GZIP.
set(prefix "${BUILD_DIR}/install-tree-check")
file(REMOVE_RECURSE "${prefix}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

function(expect_in file text)
  string(FIND "${${file}}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${file} lacks: ${text}")
  endif()
endfunction()

set(doc "${prefix}/share/doc/kq83")
file(READ "${doc}/copyright" copyright)
expect_in(copyright "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")
expect_in(copyright "Files: *\n")
expect_in(copyright "License: GPL-3.0+\n")
expect_in(copyright "/usr/share/common-licenses/GPL-3")
expect_in(copyright "either version 3 of the License, or\n (at your option) any later version.")

if(NOT EXISTS "${doc}/changelog.gz")
  message(FATAL_ERROR "no ${doc}/changelog.gz")
endif()
execute_process(COMMAND "${GZIP}" -dc "${doc}/changelog.gz" OUTPUT_VARIABLE changelog RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "changelog.gz is no gzip file")
endif()
string(REGEX MATCH "^kq83 \\(${VERSION}\\) [a-z]+; urgency=[a-z]+\n" head "${changelog}")
if(NOT head)
  message(FATAL_ERROR "changelog does not begin with this version ${VERSION}")
endif()
string(REGEX MATCH "\n -- [^<\n]+<[^>\n]+>  [A-Z][a-z][a-z], [0-9]+ [A-Z][a-z][a-z] [0-9]+ [0-9:]+ [+-][0-9]+\n" trailer "${changelog}")
if(NOT trailer)
  message(FATAL_ERROR "changelog has no valid trailer line")
endif()

file(READ "${prefix}/share/metainfo/io.github.kq83.metainfo.xml" metainfo)
expect_in(metainfo "<project_license>GPL-3.0-or-later</project_license>")
file(READ "${SOURCE_DIR}/LICENSE" licence)
expect_in(licence "GNU GENERAL PUBLIC LICENSE\n                       Version 3, 29 June 2007")

file(REMOVE_RECURSE "${prefix}")
message(STATUS "install tree: copyright, changelog.gz and project_license present")
