# add_area_folders(): adds every subfolder of the current folder that has a CMakeLists.txt, so an
# area's tests or benchmarks join the build by existing (tests/engine, bench/chart, ...).
function(add_area_folders)
  file(GLOB areas LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(area ${areas})
    if(IS_DIRECTORY ${area} AND EXISTS ${area}/CMakeLists.txt)
      add_subdirectory(${area})
    endif()
  endforeach()
endfunction()
