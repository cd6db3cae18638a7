# The pure dBASE reader (no Qt, no SQLite): shared by the library below and the fuzz target,
# which compiles the same sources with the fuzzer's instrumentation.
get_filename_component(LEY5127_DBF_REPO_ROOT "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
set(LEY5127_DBF_READER_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CodePage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CodePageTables.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DbfHeader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DbfRecords.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DbfValues.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DbfIndex.cpp)
