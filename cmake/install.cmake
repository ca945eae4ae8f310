# The game looks for share/quillmoor beside its own bin/, so the prefix can be moved.
install(TARGETS quillmoor DESTINATION bin)
install(DIRECTORY data/ DESTINATION share/quillmoor/data
    REGEX "/data/(art|terrain|music|sound)$" EXCLUDE)
install(DIRECTORY ${QUILLMOOR_BAKED_DIR}/ DESTINATION share/quillmoor/baked PATTERN ".*" EXCLUDE)
install(FILES packaging/quillmoor.desktop DESTINATION share/applications)
install(FILES packaging/quillmoor.svg DESTINATION share/icons/hicolor/scalable/apps)
