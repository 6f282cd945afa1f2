# Shared compile settings and helpers for the project's targets.
add_library(kibo_options INTERFACE)
target_compile_options(kibo_options INTERFACE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
target_include_directories(kibo_options INTERFACE ${PROJECT_SOURCE_DIR})
if(KIBO_SANITIZE)
  target_compile_options(kibo_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                -fno-sanitize-recover=undefined)
  target_link_options(kibo_options INTERFACE -fsanitize=address,undefined)
endif()

# A layer is an object library: its component registrations live in static initialisers, and object
# libraries keep every one of them in whatever links the layer.
function(kibo_layer name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(anchor ${CMAKE_CURRENT_BINARY_DIR}/${name}_anchor.cpp)
  file(WRITE ${anchor} "// keeps the layer non-empty\n")
  add_library(${name} OBJECT ${sources} ${anchor})
  target_link_libraries(${name} PUBLIC kibo_options)
endfunction()

# Links the whole program (engine, framework, game) into a target.
function(kibo_link_all target)
  target_link_libraries(${target} PRIVATE kibo_game kibo_framework kibo_engine)
  # Exported symbols let the log files' stack traces name the program's own functions.
  set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
endfunction()
