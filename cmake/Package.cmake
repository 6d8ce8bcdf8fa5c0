# The app package, build/assets.zip, and the steps that fill it.

set(SLOTS_PACKAGE "${PROJECT_BINARY_DIR}/assets.zip")

# slots_package(<name> [AT <folder>] COMMAND <tool> <argument>... [DEPENDS <file>...]): adds a step to the package.
# The tool, a target, is run from the project's root with an empty folder as its last argument. Whatever it writes
# there is packaged below assets/<folder>. It runs again only when it, its arguments or the given files change.
function(slots_package name)
  cmake_parse_arguments(PARSE_ARGV 1 step "" "AT" "COMMAND;DEPENDS")
  set(folder "${PROJECT_BINARY_DIR}/package/${name}")
  list(GET step_COMMAND 0 tool)
  # The list of inputs is an input too, so that removing one runs the step again.
  file(CONFIGURE OUTPUT "${folder}.inputs" CONTENT "${step_DEPENDS}" @ONLY)
  add_custom_command(OUTPUT "${folder}.stamp"
    COMMAND "${CMAKE_COMMAND}" -E rm -rf "${folder}" "${folder}.stamp"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}/${step_AT}"
    COMMAND ${step_COMMAND} "${folder}/${step_AT}"
    COMMAND "${CMAKE_COMMAND}" -E touch "${folder}.stamp"
    DEPENDS ${tool} ${step_DEPENDS} "${folder}.inputs"
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    COMMENT "Making ${name}"
    VERBATIM)
  add_custom_target(make_${name} DEPENDS "${folder}.stamp")
  set_property(GLOBAL APPEND PROPERTY SLOTS_PACKAGE_STEPS ${name})
endfunction()

function(slots_write_package)
  get_property(steps GLOBAL PROPERTY SLOTS_PACKAGE_STEPS)
  list(TRANSFORM steps PREPEND "${PROJECT_BINARY_DIR}/package/" OUTPUT_VARIABLE folders)
  list(TRANSFORM folders APPEND ".stamp" OUTPUT_VARIABLE stamps)
  list(TRANSFORM steps PREPEND "make_" OUTPUT_VARIABLE targets)
  add_custom_command(OUTPUT "${SLOTS_PACKAGE}"
    COMMAND pack_assets "${SLOTS_PACKAGE}" ${folders}
    DEPENDS pack_assets ${stamps}
    COMMENT "Packing assets.zip"
    VERBATIM)
  add_custom_target(assets ALL DEPENDS "${SLOTS_PACKAGE}")
  add_dependencies(assets ${targets})
endfunction()

# A sanitizer build would only make the same package more slowly, so it links to that of the default build.
function(slots_borrow_package)
  set(default_build "${PROJECT_SOURCE_DIR}/build")
  if(NOT EXISTS "${default_build}/CMakeCache.txt")
    execute_process(COMMAND "${CMAKE_COMMAND}" --preset default
                    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  endif()
  file(CREATE_LINK "${default_build}/assets.zip" "${SLOTS_PACKAGE}" SYMBOLIC)
  add_custom_target(assets ALL COMMAND "${CMAKE_COMMAND}" --build "${default_build}" --target assets VERBATIM)
endfunction()

# Deferred to the end of the configuration, when every folder has added its steps.
if(SLOTS_SANITIZE AND NOT PROJECT_BINARY_DIR STREQUAL "${PROJECT_SOURCE_DIR}/build")
  cmake_language(DEFER CALL slots_borrow_package)
else()
  cmake_language(DEFER CALL slots_write_package)
endif()
