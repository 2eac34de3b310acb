# Window catalogue: one program that shows any window of the program by name (tests/a11y/katalog/
# <Name>.cpp, one file per window) for the accessibility walks and the fit check.
#  - GTK: a11y_<Name> walks the window with the accessibility walker (0 unnamed);
#    passform_<Name> and passform_<Name>_gross check it at the default font and at the largest size
#    the font dialog offers, each under an X server of its own.
#  - MSW (under Wine, scripts/windows/test.sh): msaa_<Name> reads the window through MSAA (0
#    unnamed) and compares the names with the GTK walk of the Linux build given in
#    OV_LINUX_BUILD; passform_<Name> and passform_<Name>_gross as on GTK, on the run's X server.
#  - Both: tastennamen_<Name> finds no key named in English ("Ctrl", "Del", ...) in any text of the
#    German window, its menus' shortcuts as the toolkit shows them included.
if(NOT OV_MIT_FENSTERN)
  return()
endif()

file(GLOB katalog CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/katalog/*.cpp)
set(katalog_pruefung ${CMAKE_CURRENT_LIST_DIR}/FensterKatalog.cpp ${CMAKE_CURRENT_LIST_DIR}/KatalogTexte.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Passform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PassformProbe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Passform_linux.cpp ${CMAKE_CURRENT_LIST_DIR}/Passform_win.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MsaaLeser_linux.cpp ${CMAKE_CURRENT_LIST_DIR}/MsaaLeser_win.cpp)
ov_platform_filter(katalog_pruefung ${katalog_pruefung})
add_executable(ov_fensterkatalog ${katalog_pruefung} ${katalog})
target_link_libraries(ov_fensterkatalog PRIVATE ov_shell_ui ov_setup_ui ov_schedule_ui ov_evaluation_ui ov_updater_ui
  ov_foundation_ui ov_test_fakes ${wxWidgets_LIBRARIES})
if(WIN32)
  target_link_libraries(ov_fensterkatalog PRIVATE oleacc comctl32)
else()
  target_link_libraries(ov_fensterkatalog PRIVATE PkgConfig::GTK3)
endif()

set(OV_A11Y_WALK "" CACHE FILEPATH "The accessibility walker (a11y-walk)")
if(NOT OV_A11Y_WALK)
  foreach(kandidat ${CMAKE_SOURCE_DIR}/../shared/tools/a11y/a11y-walk /work/shared/tools/a11y/a11y-walk)
    if(EXISTS ${kandidat})
      set(OV_A11Y_WALK ${kandidat})
      break()
    endif()
  endforeach()
endif()

foreach(datei ${katalog})
  get_filename_component(name ${datei} NAME_WE)
  if(WIN32)
    add_test(NAME msaa_${name}
      COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/msaa.py "${OV_A11Y_WALK}" $<TARGET_FILE:ov_fensterkatalog> ${name})
    set_tests_properties(msaa_${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 LABELS a11y)
    add_test(NAME passform_${name} COMMAND ov_fensterkatalog --passform ${name})
    add_test(NAME passform_${name}_gross COMMAND ov_fensterkatalog --passform --groesste-schrift ${name})
  else()
    add_test(NAME a11y_${name}
      COMMAND ${CMAKE_CURRENT_LIST_DIR}/walk.sh "${OV_A11Y_WALK}" $<TARGET_FILE:ov_fensterkatalog> ${name})
    set_tests_properties(a11y_${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 LABELS a11y)
    add_test(NAME passform_${name} COMMAND ${CMAKE_CURRENT_LIST_DIR}/passform.sh $<TARGET_FILE:ov_fensterkatalog> --passform ${name})
    add_test(NAME passform_${name}_gross
      COMMAND ${CMAKE_CURRENT_LIST_DIR}/passform.sh $<TARGET_FILE:ov_fensterkatalog> --passform --groesste-schrift ${name})
  endif()
  set_tests_properties(passform_${name} passform_${name}_gross PROPERTIES TIMEOUT 120 LABELS passform
    ENVIRONMENT "LANG=C.UTF-8")
  if(WIN32)
    add_test(NAME tastennamen_${name} COMMAND ov_fensterkatalog --tastennamen ${name})
  else()
    add_test(NAME tastennamen_${name}
      COMMAND ${CMAKE_CURRENT_LIST_DIR}/passform.sh $<TARGET_FILE:ov_fensterkatalog> --tastennamen ${name})
  endif()
  set_tests_properties(tastennamen_${name} PROPERTIES TIMEOUT 120 LABELS tastennamen ENVIRONMENT "LANG=C.UTF-8")
endforeach()

# The fit check finds each fault of a dialog made with them.
if(WIN32)
  add_test(NAME passform_probe COMMAND ov_fensterkatalog --passform-probe)
else()
  add_test(NAME passform_probe COMMAND ${CMAKE_CURRENT_LIST_DIR}/passform.sh $<TARGET_FILE:ov_fensterkatalog> --passform-probe)
endif()
set_tests_properties(passform_probe PROPERTIES TIMEOUT 120 LABELS passform ENVIRONMENT "LANG=C.UTF-8")

if(NOT WIN32)
  # The real program driven by keys under the walker: what a screen reader reads after each step of
  # a new tournament (status line, hall and team lists, the focused row).
  add_test(NAME a11y_Ablauf
    COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/ablauf.py "${OV_A11Y_WALK}" $<TARGET_FILE:Ordvane>)
  set_tests_properties(a11y_Ablauf PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 900 LABELS a11y)
endif()
