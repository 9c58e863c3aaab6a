# The program worked through the accessibility bus's actions alone, on Xvfb and on two
# headless Wayland compositors (wayland/), each run with a D-Bus session of its own.
# (Their tools are found with the suite's, in CMakeLists.txt.)

# The shipped program with a first button whose click fails, and no driver inside.
callforms_add_gtk_program(e2e_gtk_throwing_plain
                          DESCRIPTION ${CALLFORMS_VARIANT_throwing_button_DESCRIPTION}
                          SOURCES ${CALLFORMS_VARIANT_throwing_button_SOURCES})
set_target_properties(e2e_gtk_throwing_plain PROPERTIES OUTPUT_NAME callforms
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/e2e_gtk_throwing_plain)

set(actions ${CALLFORMS_DBUS_RUN_SESSION} -- ${CALLFORMS_SYSTEM_PYTHON} -B
            ${CMAKE_CURRENT_SOURCE_DIR}/atspi_actions.py)
set(programs $<TARGET_FILE:print_expected> $<TARGET_FILE:callforms>
             $<TARGET_FILE:e2e_gtk_throwing_plain>)
set(wayland_runner ${CMAKE_CURRENT_SOURCE_DIR}/wayland/run_under_compositor.sh)

add_test(NAME gtk_e2e_accessibility_actions
         COMMAND ${runner} 120 --expect "^actions on x11: all checks passed$"
                 -- ${actions} x11 ${programs})
add_test(NAME gtk_e2e_wayland_sway
         COMMAND ${wayland_runner} sway --expect "^actions on sway: all checks passed$"
                 -- ${actions} sway ${programs})
# weston offers no seat, and GTK's key bindings then log a critical of their own.
add_test(NAME gtk_e2e_wayland_weston
         COMMAND ${wayland_runner} weston --expect "^actions on weston: all checks passed$"
                 -- ${actions} weston ${programs})
set_tests_properties(gtk_e2e_accessibility_actions gtk_e2e_wayland_sway PROPERTIES
                     TIMEOUT 120 ENVIRONMENT "${gtk_env}")
set_tests_properties(gtk_e2e_wayland_sway PROPERTIES
                     ENVIRONMENT "${gtk_env};E2E_SHOTS=${shots}/gtk_e2e_wayland_sway")
set_tests_properties(gtk_e2e_wayland_weston PROPERTIES TIMEOUT 120 ENVIRONMENT
  "GTK_THEME=Adwaita;${lsan};E2E_SHOTS=${shots}/gtk_e2e_wayland_weston")
