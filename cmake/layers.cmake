# A static library made of FOLDERS under src/. It links only the layers that it USES, and the test
# "Layers.<name>" fails when one of its files includes a header from any other.
function(corbask_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;USES;LIBRARIES;ALSO_INCLUDES")

  add_library(${name} STATIC)
  list(TRANSFORM layer_FOLDERS PREPEND ${PROJECT_SOURCE_DIR}/src/ OUTPUT_VARIABLE paths)
  corbask_sources(${name} ${paths})
  target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_LIBRARIES})

  list(TRANSFORM layer_FOLDERS APPEND / OUTPUT_VARIABLE visible)
  foreach(used IN LISTS layer_USES)
    get_target_property(below ${used} VISIBLE_FOLDERS)
    list(APPEND visible ${below})
  endforeach()
  set_target_properties(${name} PROPERTIES VISIBLE_FOLDERS "${visible}")

  list(APPEND visible ${layer_ALSO_INCLUDES})
  list(JOIN visible | allowed)
  add_test(NAME Layers.${name}
    COMMAND ${CMAKE_COMMAND} "-DFOLDERS=${paths}" "-DALLOWED=${allowed}"
      -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
endfunction()

# The test "Layers.<name>" for FOLDERS within a layer that may include only from the ALLOWED
# folders under src/.
function(corbask_include_rule name)
  cmake_parse_arguments(PARSE_ARGV 1 rule "" "" "FOLDERS;ALLOWED")
  list(TRANSFORM rule_FOLDERS PREPEND ${PROJECT_SOURCE_DIR}/src/ OUTPUT_VARIABLE paths)
  list(TRANSFORM rule_ALLOWED APPEND / OUTPUT_VARIABLE allowed)
  list(JOIN allowed | allowed)
  add_test(NAME Layers.${name}
    COMMAND ${CMAKE_COMMAND} "-DFOLDERS=${paths}" "-DALLOWED=${allowed}"
      -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
endfunction()
