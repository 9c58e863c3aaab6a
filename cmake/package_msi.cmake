# The Windows installer, dist/callforms-<version>-win64.msi, built by wixl from
# packaging/callforms.wxs out of the same files as the zip. A target of its own
# (callforms_msi), built by `make package`; the Windows build needs no wixl otherwise.
find_program(CALLFORMS_WIXL wixl)

# callforms' upgrade code, for good: every version carries this one, or a newer package no
# longer finds the older one to replace.
set(CALLFORMS_MSI_UPGRADE_CODE B256F925-1069-45C3-A584-B1D70F2363FE)
# The product code follows from the version: a rebuild of one version is the same product,
# so it never installs beside itself; each new version is a new product, which the major
# upgrade replaces.
string(UUID _msi_product NAMESPACE ${CALLFORMS_MSI_UPGRADE_CODE} NAME ${PROJECT_VERSION}
       TYPE SHA1 UPPER)

set(_msi ${CALLFORMS_DIST_DIR}/${PROJECT_NAME}-${PROJECT_VERSION}-win64.msi)
set(_msi_folder ${CMAKE_BINARY_DIR}/packaging/msi)
set(_msi_source ${PROJECT_SOURCE_DIR}/packaging/callforms.wxs)
# wixl takes its files by names relative to where it runs: they are copied into one folder.
set(_msi_files $<TARGET_FILE:callforms> ${CALLFORMS_MAIN_ICON} ${staged}/LICENSE.txt
    ${staged}/THIRD-PARTY-NOTICES.txt)

if(CALLFORMS_WIXL)
  file(MAKE_DIRECTORY ${_msi_folder})
  add_custom_target(callforms_msi
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CALLFORMS_DIST_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_msi_files} ${_msi_folder}
    COMMAND ${CALLFORMS_WIXL} --arch x64 --output ${_msi}
            --define Version=${PROJECT_VERSION} --define ProductCode=${_msi_product}
            --define UpgradeCode=${CALLFORMS_MSI_UPGRADE_CODE} --define Exe=callforms.exe
            --define Icon=mainicon.ico --define Licence=LICENSE.txt
            --define Notices=THIRD-PARTY-NOTICES.txt --define HelpLink=${CALLFORMS_HELP_URL}
            ${_msi_source}
    WORKING_DIRECTORY ${_msi_folder}
    DEPENDS callforms ${_msi_source} ${_msi_files}
    COMMENT "Writing ${_msi}"
    VERBATIM)
else()
  add_custom_target(callforms_msi
    COMMAND ${CMAKE_COMMAND} -E echo "The installer needs wixl (Debian's package wixl)."
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
endif()
