# Home room. It draws the player's figure with the wardrobe's pictures.
target_sources(fennora_hub PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/main_room.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hub_scenes.cpp)
target_link_libraries(fennora_hub PRIVATE fennora_profiles)
