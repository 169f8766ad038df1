# The sign-in, password, registration and editing screens.
target_sources(fennora_dashboard PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/dashboard_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form_checks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/login_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/password_prompt_scene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/forgot_password_scene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/registration_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/registration_success_scene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edit_profile_scene.cpp)
