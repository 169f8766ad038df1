# Character choice, wardrobe and the figure they dress.
target_sources(fennora_profiles PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/avatar_figure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/charcter_select.cpp
  ${CMAKE_CURRENT_LIST_DIR}/custom_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/avatar_scenes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_purge.cpp)
