# Every source under a folder belongs to its library: new files need no CMake edit.
function(ho_sources out)
  set(all)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND all ${found})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# Component classes register themselves from static initialisers; keep every object file of the
# engine (and later the game) in each program so no registration is dropped by the linker.
function(ho_link_engine target)
  if(TARGET gamecode)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,gamecode>")
  endif()
  target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,engine>")
endfunction()
