# Windows tree: the real program, its platform layer and the tests that run under Wine.
set(WIN32_LIBS user32 gdi32 shell32 ole32 oleaut32 wbemuuid advapi32 comctl32 uuid)
# Libraries the program imports on first use, which keeps them out of every start
# and of the idle process: COM (ole32, oleaut32 and the RPC stack) is needed only
# to end processes and by some shell handlers; the control library only once a
# window is first shown; the shell only to start a browser or open a page.
set(ON_USE_LIBS ole32 oleaut32 comctl32 shell32)
set(PLATFORM_LIBS ${WIN32_LIBS})
list(REMOVE_ITEM PLATFORM_LIBS ${ON_USE_LIBS})

add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00)
if(NOT MSVC)
  add_compile_options(-municode -ffunction-sections -fdata-sections)
  # The portable code is declared before this file, so the options above miss it:
  # its functions get their own sections too, so that unused ones are dropped and
  # the start's laid out first, and it is hardened as the rest (below).
  target_compile_options(vexmira_core PRIVATE -ffunction-sections -fdata-sections
                         -fstack-protector-strong -D_FORTIFY_SOURCE=2)
  add_link_options(-municode -static -Wl,--gc-sections -s)
  # Hardening: a smashed stack or an overrun of a known-size buffer ends the program
  # instead of running on. The checks live in libssp, linked in statically.
  # ASLR with high-entropy addresses and DEP are the linker's defaults; the PE check
  # of ./test keeps them on.
  add_compile_options(-fstack-protector-strong -D_FORTIFY_SOURCE=2)
  add_link_options(-fstack-protector-strong)
else()
  add_compile_options(/GS /guard:cf)
  add_link_options(/guard:cf /DYNAMICBASE /HIGHENTROPYVA /NXCOMPAT)
endif()

file(GLOB WIN32_SOURCES CONFIGURE_DEPENDS src/platform/win32/*.cpp)
add_library(vexmira_win32 STATIC ${WIN32_SOURCES})
target_link_libraries(vexmira_win32 PUBLIC vexmira_core ${PLATFORM_LIBS})

add_executable(vexmira WIN32 src/app/main.cpp res/vexmira.rc)
set_source_files_properties(res/vexmira.rc tests/win/test_resources.rc PROPERTIES
                            OBJECT_DEPENDS ${GENERATED_DIR}/languages.rc)
# Sections start on page boundaries in the file, so a loader can map the image and
# read in only the pages a run touches. Wine copies an image whose sections are not
# page-aligned whole into private memory: the entire program, code never run
# included, was resident all the time.
if(MSVC)
  target_link_libraries(vexmira PRIVATE vexmira_win32 ${ON_USE_LIBS} delayimp)
  target_link_options(vexmira PRIVATE /DELAYLOAD:ole32.dll /DELAYLOAD:oleaut32.dll
                      /DELAYLOAD:comctl32.dll /DELAYLOAD:shell32.dll /FILEALIGN:4096)
else()
  target_link_options(vexmira PRIVATE -Wl,--file-alignment,4096)
  # The functions a start runs are laid out together in the code, in the order of
  # cmake/start-order.txt (bench/start_order.py makes it), and the rest after the
  # code every start reads (static constructors and their list). Linux maps an
  # image's pages 64 KiB around each page touched, so code a start needs scattered
  # among code it does not kept nearly all of the program resident while it idles.
  # A name the list has and the program no longer has is passed over; most lines
  # leave out the parameters, so a start function whose parameters change keeps
  # its place.
  set(START_ORDER ${CMAKE_SOURCE_DIR}/cmake/start-order.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${START_ORDER})
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-prog-name=ld OUTPUT_VARIABLE linker
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${linker} --verbose OUTPUT_VARIABLE ld_verbose)
  string(REGEX MATCH "==================================================\n(.*)\n==================================================" _ "${ld_verbose}")
  set(ld_script "${CMAKE_MATCH_1}")
  file(STRINGS ${START_ORDER} start_functions REGEX "^[^#]")
  # Each line is the start of names: a function's overloads, and the copies the
  # compiler made of it for some callers (name.constprop.0, ...).
  list(TRANSFORM start_functions REPLACE "(.+)" "    *(.text$\\1*)")
  # The runtime is not instrumented; the start uses its allocation, strings, trees and
  # local statics throughout.
  list(APPEND start_functions "    *libstdc++.a:new_op.o(.text$*) *libstdc++.a:del_op*.o(.text$*)"
                              "    *libstdc++.a:string-inst.o(.text$*) *libstdc++.a:sso_string.o(.text$*)"
                              "    *libstdc++.a:tree.o(.text$*) *libstdc++.a:guard.o(.text$*)")
  list(JOIN start_functions "\n" start_sections)
  set(rest "    *(SORT(.text$*))")
  string(REPLACE "${rest}" "${start_sections}" ordered_script "${ld_script}")
  string(REPLACE "    PROVIDE (etext = .);" "${rest}\n    PROVIDE (etext = .);" ordered_script
         "${ordered_script}")
  # The zeroed data joins the data in the file (a few hundred bytes), so that no
  # section without file room shifts the sections after it by a page: the file's
  # 64 KiB blocks then match the image's, and a page touched pulls in one block.
  set(bss_section "  .bss BLOCK(__section_alignment__) :\n  {\n    __bss_start__ = . ;\n    *(.bss)\n    *(COMMON)\n    __bss_end__ = . ;\n  }\n")
  set(data_end "    *(.data_cygwin_nocopy)\n")
  string(FIND "${ordered_script}" "${bss_section}" bss_at)
  string(REPLACE "${bss_section}" "" ordered_script "${ordered_script}")
  string(REPLACE "${data_end}" "${data_end}    __bss_start__ = . ;\n    *(.bss)\n    *(COMMON)\n    __bss_end__ = . ;\n"
         ordered_script "${ordered_script}")
  string(FIND "${ordered_script}" "${rest}" rest_at)
  if(ordered_script STREQUAL ld_script OR rest_at EQUAL -1 OR bss_at EQUAL -1)
    message(FATAL_ERROR "the linker's default script is not laid out as expected")
  endif()
  # Rewritten only when it changes, so that a new configure links nothing again.
  file(WRITE ${CMAKE_BINARY_DIR}/vexmira.ld.new "${ordered_script}\n")
  configure_file(${CMAKE_BINARY_DIR}/vexmira.ld.new ${CMAKE_BINARY_DIR}/vexmira.ld COPYONLY)
  target_link_options(vexmira PRIVATE -Wl,-T,${CMAKE_BINARY_DIR}/vexmira.ld)
  set_property(TARGET vexmira APPEND PROPERTY LINK_DEPENDS ${CMAKE_BINARY_DIR}/vexmira.ld)
  # Delay-import libraries made from the short lists of the calls the program makes.
  set(DELAY_LIBS)
  foreach(dll IN LISTS ON_USE_LIBS)
    set(delay_lib ${CMAKE_BINARY_DIR}/lib${dll}_delay.a)
    add_custom_command(OUTPUT ${delay_lib}
      COMMAND ${CMAKE_DLLTOOL} --input-def ${CMAKE_SOURCE_DIR}/cmake/delayload/${dll}.def
              --dllname ${dll}.dll --output-delaylib ${delay_lib}
      DEPENDS ${CMAKE_SOURCE_DIR}/cmake/delayload/${dll}.def)
    list(APPEND DELAY_LIBS ${delay_lib})
  endforeach()
  add_custom_target(delay_libs DEPENDS ${DELAY_LIBS})
  add_dependencies(vexmira delay_libs)
  target_link_libraries(vexmira PRIVATE vexmira_win32 ${DELAY_LIBS})
endif()
set_target_properties(vexmira PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_SOURCE_DIR}/dist
  RUNTIME_OUTPUT_DIRECTORY_MINSIZEREL ${CMAKE_SOURCE_DIR}/dist
  RUNTIME_OUTPUT_DIRECTORY_DEBUG ${CMAKE_SOURCE_DIR}/dist
  RUNTIME_OUTPUT_DIRECTORY_RELEASE ${CMAKE_SOURCE_DIR}/dist)

# Small helper programs the Wine tests start: a browser that records its command line, a process to end.
file(GLOB TOOL_SOURCES CONFIGURE_DEPENDS tests/tools/*.cpp)
foreach(tool_source IN LISTS TOOL_SOURCES)
  get_filename_component(tool ${tool_source} NAME_WE)
  # GUI subsystem: started from a GUI program they must not open a console window.
  add_executable(${tool} WIN32 ${tool_source})
  target_include_directories(${tool} PRIVATE src)
  target_link_libraries(${tool} PRIVATE ${WIN32_LIBS})
  set_target_properties(${tool} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
endforeach()

# A DLL for the planted-library tests, copied beside a program under a system DLL's name.
add_library(planted_library SHARED tests/tools/planted/planted_library.cpp)
set_target_properties(planted_library PROPERTIES PREFIX "" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

file(GLOB WIN_TEST_SOURCES CONFIGURE_DEPENDS tests/win/*.cpp)
file(GLOB TEST_SUPPORT_SOURCES CONFIGURE_DEPENDS tests/support/*.cpp)
if(WIN_TEST_SOURCES)
  add_executable(win_tests ${WIN_TEST_SOURCES} ${TEST_SUPPORT_SOURCES} ${TEXT_TABLES_SOURCE}
                           tests/win/test_resources.rc)
  target_include_directories(win_tests PRIVATE tests)
  # Winsock for the web requests' loopback server; the program itself never links it.
  target_link_libraries(win_tests PRIVATE vexmira_win32 ${ON_USE_LIBS} ws2_32 GTest::gtest_main)
  target_compile_definitions(win_tests PRIVATE VEXMIRA_TOOLS_DIR="${CMAKE_BINARY_DIR}/tools"
                             VEXMIRA_PROGRAM_PATH=L"$<TARGET_FILE:vexmira>"
                             VEXMIRA_PICTURE_PATH=L"${CMAKE_SOURCE_DIR}/res/donation.bmp")
  add_dependencies(win_tests vexmira)
  # A test that hangs fails in two minutes instead of holding up the whole run.
  gtest_discover_tests(win_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endif()

# The smallest program with the same hotkey path: proves the e2e harness and is the benchmarks' yardstick.
add_executable(baseline WIN32 bench/baseline.cpp)
target_link_libraries(baseline PRIVATE user32)
set_target_properties(baseline PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)

# The benchmarks' Windows-side timer (console: it prints its figures).
add_executable(probe bench/probe.cpp)
target_include_directories(probe PRIVATE src)
target_link_libraries(probe PRIVATE user32)
set_target_properties(probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
