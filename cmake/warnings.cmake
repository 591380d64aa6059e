# One warning set for g++, clang and mingw; KICKORA_WERROR makes CI strict.
set(KICKORA_WARNINGS -Wall -Wextra -Wshadow -Wformat=2 -Wno-format-nonliteral -Wundef)
# Lines are composed in fixed buffers with snprintf on purpose: a cut line is the intended outcome, and g++
# warns about it only at some optimisation levels.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND KICKORA_WARNINGS -Wno-format-truncation)
endif()
if(KICKORA_WERROR)
  list(APPEND KICKORA_WARNINGS -Werror)
endif()

# Applies the project's warnings to one of its own targets (never to GoogleTest).
function(kickora_warnings target)
  target_compile_options(${target} PRIVATE ${KICKORA_WARNINGS})
endfunction()
