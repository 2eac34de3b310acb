# Libraries of the Windows build (cross-built with cmake/mingw-w64.cmake).
#
# Name comparison and case folding, dates, HTTPS (WinHTTP) and the screen readers use the Windows
# API; the libraries the Linux build takes from the system for them (ICU, libcurl, speech-dispatcher,
# GTK) are empty stand-ins here, so the folders name the same dependencies on both platforms.
foreach(ersatz ICU::uc ICU::i18n CURL::libcurl PkgConfig::SPEECHD PkgConfig::GTK3)
  add_library(${ersatz} INTERFACE IMPORTED)
endforeach()
add_library(ov_windows_api INTERFACE)
target_link_libraries(ov_windows_api INTERFACE winhttp crypt32 ole32 oleaut32 uuid shell32 advapi32 user32
  version shlwapi)

# cmark, static, from scripts/windows/deps.sh.
find_package(cmark CONFIG REQUIRED)
add_library(PkgConfig::CMARK INTERFACE IMPORTED)
target_link_libraries(PkgConfig::CMARK INTERFACE cmark::cmark_static)
target_compile_definitions(PkgConfig::CMARK INTERFACE CMARK_STATIC_DEFINE)

# wxWidgets for MSW, static, from scripts/windows/deps.sh --wx. Without it only the logic is built.
set(OV_MIT_FENSTERN OFF)
if(OV_WX_CONFIG)
  set(wxWidgets_CONFIG_EXECUTABLE ${OV_WX_CONFIG})
  set(wxWidgets_CONFIG_OPTIONS --static=yes)
  find_package(wxWidgets 3.2 REQUIRED COMPONENTS core base)
  include(${wxWidgets_USE_FILE})
  set(OV_MIT_FENSTERN ON)
endif()

# The resources of a program (manifest and version resource, cmake/ProgrammRessourcen.rc.in).
enable_language(RC)
set(OV_HERSTELLER "Ordvane" CACHE STRING "The maker's name in the programs' version resource (the installed software's publisher)")
# An icon file as fourth argument becomes the program's own icon (resource "aaaa", the first one).
function(ov_programm_ressourcen ziel beschreibung version)
  set(OV_RC_ICON "")
  if(ARGC GREATER 3)
    set(OV_RC_ICON "aaaa ICON \"${ARGV3}\"")
  endif()
  set(OV_RC_NAME ${ziel})
  set(OV_RC_BESCHREIBUNG ${beschreibung})
  set(OV_RC_VERSION ${version})
  string(REPLACE "." "," OV_RC_KOMMAS ${version})
  configure_file(${CMAKE_SOURCE_DIR}/cmake/ProgrammRessourcen.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${ziel}.rc @ONLY)
  target_sources(${ziel} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${ziel}.rc)
endfunction()
