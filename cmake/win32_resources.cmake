# kickora_win32_resources(target NAME name DESCRIPTION text): gives a shipped Windows program its version
# resource and its application manifest (common controls 6, supported Windows versions, no requested
# execution level). The manifest asks for no execution level on purpose: without one, Windows keeps file and
# registry virtualization on for our 32-bit programs exactly as for the game, so both see the same files
# (its saves in the VirtualStore when it lives in Program Files). The description must avoid the words that make Windows' installer detection ask for
# administrator rights ("install", "setup", "update", "patch"); the program check of the test command fails
# when one appears.
function(kickora_win32_resources target)
  cmake_parse_arguments(KR "" "NAME;DESCRIPTION" "" ${ARGN})
  get_target_property(KR_FILENAME ${target} OUTPUT_NAME)
  if(NOT KR_FILENAME)
    set(KR_FILENAME ${target})
  endif()
  set(KR_FILENAME "${KR_FILENAME}.exe")
  set(KR_VERSION4 "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
  set(KR_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/win32res)
  set(KR_MANIFEST ${dir}/${target}.manifest)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/win32/app.manifest.in ${KR_MANIFEST} @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/win32/version.rc.in ${dir}/${target}_version.rc @ONLY)
  # windres reads the manifest by name; the build must know the resource depends on it.
  set_source_files_properties(${dir}/${target}_version.rc PROPERTIES OBJECT_DEPENDS ${KR_MANIFEST})
  target_sources(${target} PRIVATE ${dir}/${target}_version.rc)
endfunction()
