# The TV: game selection with medals and locks, tutorial list, group selection.
target_sources(fennora_hub PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tv_locks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tv_parts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tv_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tuit_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/select_tv.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tutorials.cpp)
