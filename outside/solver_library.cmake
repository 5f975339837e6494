# A solver library of the program folder that exports only its C functions (CALCS, rounder): the
# library's own code is compiled with hidden visibility, and nothing of the static libraries linked
# into it is exported.
function(kovalt_solver_library target)
  kovalt_library(${target})
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_options(${target} PRIVATE "LINKER:--exclude-libs,ALL")
endfunction()
