# The desktop's text size changed while the program runs: on Xvfb through an XSETTINGS
# manager, on headless sway through GSettings; each run with a D-Bus session of its own.
# (Their tools are found with the suite's, in CMakeLists.txt.)

set(text_size ${CALLFORMS_DBUS_RUN_SESSION} -- ${CALLFORMS_SYSTEM_PYTHON} -B
              ${CMAKE_CURRENT_SOURCE_DIR}/atspi_text_size.py)
set(text_size_programs $<TARGET_FILE:print_expected> $<TARGET_FILE:callforms>)
add_test(NAME gtk_e2e_text_size_x11
         COMMAND ${runner} 96 --expect "^text size on x11: all checks passed$"
                 -- ${text_size} x11 ${text_size_programs})
add_test(NAME gtk_e2e_text_size_sway
         COMMAND ${wayland_runner} sway --expect "^text size on sway: all checks passed$"
                 -- ${text_size} sway ${text_size_programs})
foreach(test gtk_e2e_text_size_x11 gtk_e2e_text_size_sway)
  set_tests_properties(${test} PROPERTIES TIMEOUT 120
                       ENVIRONMENT "${gtk_env};E2E_SHOTS=${shots}/${test}")
endforeach()
