# How the program bake_<shelf> fills assets/<shelf>, and keeps it whole. A shelf is baked again
# when its program changes or a shelf that it is made from (AFTER) is baked again. A file damaged
# since then leaves the stamp as it was, so every build also holds the files to the bake's list
# and bakes the shelf again where they differ. Both wait until the shelves that it is made from
# are whole, or a shelf deleted with them would be baked from nothing. Each shelf's last step is a
# dependency of the target `baked`.
function(corbask_bake shelf)
  cmake_parse_arguments(PARSE_ARGV 1 shelf "" "" "AFTER")
  set(folder ${PROJECT_BINARY_DIR}/assets/${shelf})
  list(TRANSFORM shelf_AFTER APPEND .baked OUTPUT_VARIABLE earlier)
  add_custom_command(OUTPUT ${shelf}.baked
    COMMAND bake_${shelf} ${folder}
    COMMAND ${CMAKE_COMMAND} -E touch ${shelf}.baked
    DEPENDS bake_${shelf} ${earlier}
    COMMENT "Baking ${shelf}")
  add_custom_target(baked_${shelf} DEPENDS ${shelf}.baked)
  add_custom_target(mend_${shelf} COMMAND bake_${shelf} --mend ${folder} VERBATIM)
  add_dependencies(mend_${shelf} baked_${shelf})
  foreach(source IN LISTS shelf_AFTER)
    add_dependencies(baked_${shelf} mend_${source})
  endforeach()
  add_dependencies(baked mend_${shelf})
endfunction()
