# Puts the add-on's data files beside the module in FOLDER: from SAMPLE the two XML files, the
# library and the icons, and the MANUAL when it exists (a manual that has gone is removed).
# file(COPY) skips files whose copy has the same time stamp already.
# Run as: cmake -DFOLDER=... -DSAMPLE=... -DMANUAL=... -P AssembleAddOnFolder.cmake
foreach(required FOLDER SAMPLE MANUAL)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "AssembleAddOnFolder.cmake needs -D${required}=...")
  endif()
endforeach()

file(MAKE_DIRECTORY "${FOLDER}")
file(COPY
  "${SAMPLE}/brenk_attributes.xml"
  "${SAMPLE}/Brenk_product_DB_Current.xml"
  "${SAMPLE}/Brenk_2014.lib"
  "${SAMPLE}/Icons"
  DESTINATION "${FOLDER}")

get_filename_component(manualName "${MANUAL}" NAME)
if(EXISTS "${MANUAL}")
  file(COPY "${MANUAL}" DESTINATION "${FOLDER}")
else()
  file(REMOVE "${FOLDER}/${manualName}")
endif()
