# Turns the settings file into "config/Settings.h": the member "saveMask" becomes settings::kSaveMask.
set(SLOTS_SETTINGS_FILE "${PROJECT_SOURCE_DIR}/config/settings.json"
    CACHE FILEPATH "Keys, cipher bytes and the gate address")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${SLOTS_SETTINGS_FILE}")

function(slots_generate_settings header)
  file(READ "${SLOTS_SETTINGS_FILE}" json)
  string(JSON count LENGTH "${json}")
  math(EXPR last "${count} - 1")
  set(constants "")
  foreach(index RANGE ${last})
    string(JSON name MEMBER "${json}" ${index})
    string(JSON type TYPE "${json}" "${name}")
    string(JSON value GET "${json}" "${name}")
    string(SUBSTRING "${name}" 0 1 initial)
    string(SUBSTRING "${name}" 1 -1 rest)
    string(TOUPPER "${initial}" initial)
    if(type STREQUAL "STRING")
      string(APPEND constants "inline constexpr char k${initial}${rest}[] = R\"setting(${value})setting\";\n")
    else()
      string(APPEND constants "inline constexpr int k${initial}${rest} = ${value};\n")
    endif()
  endforeach()
  file(CONFIGURE OUTPUT "${header}" @ONLY
       CONTENT "#pragma once\n\nnamespace settings {\n\n@constants@\n}  // namespace settings\n")
endfunction()

slots_generate_settings("${PROJECT_BINARY_DIR}/generated/config/Settings.h")
