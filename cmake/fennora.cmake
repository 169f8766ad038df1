# Warnings and sanitizers are set per target, never globally, so third-party
# code pulled in later does not inherit them.
function(fennora_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual
                                           -Wnull-dereference -Wformat=2)
  if(FENNORA_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# Executables must link the sanitizer runtime even when they add no sources of their own.
function(fennora_executable_defaults target)
  fennora_target_defaults(${target})
endfunction()
