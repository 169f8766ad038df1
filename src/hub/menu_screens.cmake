# Game menu, pause overlay, settings and credits.
target_sources(fennora_hub PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/menu_parts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pause_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/high_scores.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/setting_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/credits_scene.cpp)
