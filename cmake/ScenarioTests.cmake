# Scenario scripts run the real program headless; each must run through (exit 0).
# The desktop program and the browser's headless build run them alike.
function(vpoker_scenario_tests program)
  file(GLOB scenarios CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scenarios/*.vps)
  foreach(script ${scenarios})
    get_filename_component(stem ${script} NAME_WE)
    add_test(NAME scenario_${stem}
      COMMAND ${program} --headless --script ${script} --data-dir ${CMAKE_BINARY_DIR}/scenario-data/${stem} --dev)
    set_tests_properties(scenario_${stem} PROPERTIES LABELS scenario)
  endforeach()
endfunction()
