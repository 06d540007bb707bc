# The `vilmora` program: main.cpp and the app's libraries, with the window when its adapter is
# built. Installs nothing.
if(TARGET vilmora_runner_app)
  add_executable(vilmora ${PROJECT_SOURCE_DIR}/src/main.cpp)
  target_link_libraries(vilmora PRIVATE vilmora_base vilmora_runner_app)
  if(TARGET vilmora_platform_qt)
    target_link_libraries(vilmora PRIVATE vilmora_platform_qt vilmora_runner_window)
    target_compile_definitions(vilmora PRIVATE VILMORA_WITH_WINDOW=1)
  endif()
else()
  message(STATUS "vilmora: the app shell (vilmora_app) is not there yet, so the program is not built")
endif()
