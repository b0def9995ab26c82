# The autogen step of a Ninja build reruns only when a file it already knows changes, so a
# header added to a glob would go without its moc: when the list of files changes, drop its
# timestamp so that it runs again.
function(pm_autogen_follows target)
  string(JOIN "\n" listing ${ARGN})
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_files.txt)
  set(old "")
  if(EXISTS ${list_file})
    file(READ ${list_file} old)
  endif()
  if(NOT old STREQUAL listing)
    file(WRITE ${list_file} "${listing}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# One static library per source folder. Sources under a gui/ subfolder form the
# <name>_gui target beside it, so the model target never links Qt Widgets.
function(pm_folder name)
  cmake_parse_arguments(PM "" "" "DEPENDS;GUI_DEPENDS" ${ARGN})
  file(GLOB_RECURSE all CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(model "")
  set(gui "")
  foreach(f IN LISTS all)
    file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${f})
    if(rel MATCHES "(^|/)gui/")
      list(APPEND gui ${f})
    else()
      list(APPEND model ${f})
    endif()
  endforeach()
  add_library(pm_${name} STATIC ${model})
  target_include_directories(pm_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(pm_${name} PUBLIC Qt6::Core Qt6::Gui ${PM_DEPENDS})
  pm_autogen_follows(pm_${name} ${model})
  if(gui)
    add_library(pm_${name}_gui STATIC ${gui})
    target_link_libraries(pm_${name}_gui PUBLIC pm_${name} Qt6::Widgets Qt6::PrintSupport ${PM_GUI_DEPENDS})
    pm_autogen_follows(pm_${name}_gui ${gui})
  endif()
endfunction()

# One test executable per test folder: tests/<name>/*.cpp link the model target only;
# tests/<name>/gui/*.cpp form test_<name>_gui with a QApplication.
function(pm_tests name)
  cmake_parse_arguments(PM "" "" "DEPENDS;GUI_DEPENDS" ${ARGN})
  file(GLOB model CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  file(GLOB gui CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/gui/*.cpp)
  if(model)
    add_executable(test_${name} ${model} ${CMAKE_CURRENT_SOURCE_DIR}/support/main_model.cpp)
    target_link_libraries(test_${name} PRIVATE pm_${name} pm_testsupport ${PM_DEPENDS} GTest::gtest GTest::gmock)
    pm_autogen_follows(test_${name} ${model})
    add_test(NAME ${name} COMMAND test_${name})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;PM_FIXTURES=${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
  endif()
  if(gui)
    add_executable(test_${name}_gui ${gui} ${CMAKE_CURRENT_SOURCE_DIR}/support/main_gui.cpp)
    target_link_libraries(test_${name}_gui PRIVATE pm_${name}_gui pm_testsupport ${PM_GUI_DEPENDS}
                          Qt6::Test GTest::gtest GTest::gmock)
    pm_autogen_follows(test_${name}_gui ${gui})
    add_test(NAME ${name}_gui COMMAND test_${name}_gui)
    set_tests_properties(${name}_gui PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;PM_FIXTURES=${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
  endif()
endfunction()
