# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the staged files before it packs them (CPACK_PRE_BUILD_SCRIPTS), doing what
# Debian's packaging helpers do: programs stripped of their symbols and of the sections nobody
# reads at run time, manual pages and changelogs compressed with gzip -9n (no name, no time
# stamp, so the package builds the same twice), lintian's overrides in their place, and every
# file under /etc listed as a conffile, so that dpkg keeps an administrator's changes to it.
set(root "${CPACK_TEMPORARY_DIRECTORY}")

file(GLOB_RECURSE staged LIST_DIRECTORIES false "${root}/*")
foreach(path IN LISTS staged)
    file(READ "${path}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        execute_process(COMMAND "${CPACK_JUBELIO_STRIP}" --remove-section=.comment
                                --remove-section=.note "${path}" COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()

find_program(GZIP gzip REQUIRED)
file(GLOB_RECURSE to_compress LIST_DIRECTORIES false "${root}/usr/share/man/*"
     "${root}/usr/share/doc/*/changelog")
foreach(path IN LISTS to_compress)
    if(NOT path MATCHES "\\.gz$")
        execute_process(COMMAND "${GZIP}" -9nf "${path}" COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()

# Copied, not installed: file(INSTALL) would put the DESTDIR CPack sets in front of the path.
set(overrides "${root}/usr/share/lintian/overrides/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${root}/usr/share/lintian/overrides")
file(COPY_FILE "${CPACK_JUBELIO_LINTIAN_OVERRIDES}" "${overrides}")
file(CHMOD "${overrides}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

file(GLOB_RECURSE in_etc LIST_DIRECTORIES false RELATIVE "${root}" "${root}/etc/*")
list(SORT in_etc)
set(conffiles "")
foreach(path IN LISTS in_etc)
    string(APPEND conffiles "/${path}\n")
endforeach()
file(WRITE "${CPACK_JUBELIO_CONFFILES}" "${conffiles}")
