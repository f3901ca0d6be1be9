# mx_folder_library(NAME FOLDER DEPS...): FOLDER/*.cpp compiled once into the object library
# NAME_objs, and a static library NAME of those objects that links DEPS. A folder without sources
# yet gives an interface library, so that the tree always configures while parts are written.
# The shared libraries are made from the same objects (mx_objects_of).
function(mx_folder_library name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(sources)
    add_library(${name}_objs OBJECT ${sources})
    target_link_libraries(${name}_objs PUBLIC ${ARGN})
    add_library(${name} STATIC $<TARGET_OBJECTS:${name}_objs>)
    target_link_libraries(${name} PUBLIC ${name}_objs ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# The object files of those of the given folder libraries that have sources.
function(mx_objects_of out)
  set(result)
  foreach(lib ${ARGN})
    if(TARGET ${lib}_objs)
      list(APPEND result $<TARGET_OBJECTS:${lib}_objs>)
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
