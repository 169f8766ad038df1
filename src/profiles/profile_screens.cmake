# Profile slots, the confirmations and the text entry box.
target_sources(fennora_profiles PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/profile_scenes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile_select.cpp
  ${CMAKE_CURRENT_LIST_DIR}/create_user_new.cpp
  ${CMAKE_CURRENT_LIST_DIR}/load_profile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/delete_warn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/logout_warn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wk_apprater.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wk_edit_box.cpp)
