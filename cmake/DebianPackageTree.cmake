# Run by CPack on the staged install tree just before the .deb is made from it
# (CPACK_PRE_BUILD_SCRIPTS): what Debian asks of a package beyond the install rules.
# Variables set here are seen by CPack's DEB generator, which runs in the same scope.

set(prefix "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(doc "${prefix}/share/doc/${CPACK_PACKAGE_NAME}")
set(read_only_file OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${result}): ${errors}")
  endif()
endfunction()

# A file of ours placed in the package, readable by all whatever the checkout's modes.
function(place source destination)
  get_filename_component(folder "${destination}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${source}" "${destination}")
  file(CHMOD "${destination}" PERMISSIONS ${read_only_file})
endfunction()

# Compressed the way dh_compress does it: at most, with no name or time inside, so the
# package comes out the same at every build.
function(compress file)
  run(gzip -9nf "${file}")
endfunction()

# The changelog names the version it packages; a new version needs its entry first.
file(STRINGS "${CPACK_TABLEWISE_DEBIAN_DIR}/changelog" top_entry LIMIT_COUNT 1)
set(packaged_version "${CPACK_PACKAGE_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")
if(NOT top_entry MATCHES "^${CPACK_PACKAGE_NAME} \\(([^)]+)\\) ")
  message(FATAL_ERROR "cmake/debian/changelog: the first line is not an entry's heading: ${top_entry}")
elseif(NOT CMAKE_MATCH_1 STREQUAL packaged_version)
  message(FATAL_ERROR "cmake/debian/changelog: the latest entry is for ${CMAKE_MATCH_1}, "
    "but the package is ${packaged_version}: add an entry for it")
endif()

# A game's program lives in /usr/games. Both bin/ and games/ sit right under the prefix,
# so the modules, found relative to the program, are where it looks for them.
file(MAKE_DIRECTORY "${prefix}/games")
file(RENAME "${prefix}/bin/${CPACK_PACKAGE_NAME}" "${prefix}/games/${CPACK_PACKAGE_NAME}")
file(GLOB left_in_bin "${prefix}/bin/*")
if(left_in_bin)
  message(FATAL_ERROR "Only the program belongs in bin/, yet it holds ${left_in_bin}")
endif()
file(REMOVE_RECURSE "${prefix}/bin")

# Plain strip leaves the compiler's .comment and .note sections, which no one reads.
file(GLOB_RECURSE modules "${prefix}/lib/*.so")
foreach(binary "${prefix}/games/${CPACK_PACKAGE_NAME}" ${modules})
  run("${CPACK_TABLEWISE_STRIP}" --remove-section=.comment --remove-section=.note "${binary}")
endforeach()

file(GLOB manual_pages "${prefix}/share/man/man*/*")
foreach(page IN LISTS manual_pages)
  compress("${page}")
endforeach()

place("${CPACK_TABLEWISE_DEBIAN_DIR}/copyright" "${doc}/copyright")
place("${CPACK_TABLEWISE_DEBIAN_DIR}/changelog" "${doc}/changelog.Debian")
compress("${doc}/changelog.Debian")
# The tags lintian need not raise, each with its reason.
place("${CPACK_TABLEWISE_DEBIAN_DIR}/lintian-overrides" "${prefix}/share/lintian/overrides/${CPACK_PACKAGE_NAME}")

# The libraries the program and its modules link, asked of dpkg-shlibdeps here rather
# than by CPack, which would also write maintainer scripts calling ldconfig for anything
# under /usr/lib, our private modules included, though ldconfig has nothing to do there.
set(shlibdeps_work "${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps")
file(REMOVE_RECURSE "${shlibdeps_work}")
file(MAKE_DIRECTORY "${shlibdeps_work}/debian")
file(WRITE "${shlibdeps_work}/debian/control" "")
execute_process(COMMAND dpkg-shlibdeps -O "${prefix}/games/${CPACK_PACKAGE_NAME}" ${modules}
  WORKING_DIRECTORY "${shlibdeps_work}"
  RESULT_VARIABLE result OUTPUT_VARIABLE substitutions ERROR_VARIABLE errors
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT result EQUAL 0 OR NOT substitutions MATCHES "shlibs:Depends=([^\n]+)")
  message(FATAL_ERROR "dpkg-shlibdeps failed (${result}): ${errors}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${CMAKE_MATCH_1}")
file(REMOVE_RECURSE "${shlibdeps_work}")
