# One warning set for g++, clang and mingw; KICKORA_WERROR makes CI strict.
set(KICKORA_WARNINGS -Wall -Wextra -Wshadow -Wformat=2 -Wno-format-nonliteral -Wundef)
if(KICKORA_WERROR)
  list(APPEND KICKORA_WARNINGS -Werror)
endif()

# Applies the project's warnings to one of its own targets (never to GoogleTest).
function(kickora_warnings target)
  target_compile_options(${target} PRIVATE ${KICKORA_WARNINGS})
endfunction()
