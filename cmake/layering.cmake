# The build's layering: a folder of sources may include, besides its own headers, only those of
# the libraries it links directly. Each library says which headers it provides with the target
# property LAYER_HEADERS: a folder ("shell" stands for "shell/...") or one header without its
# ".h" ("support/temporary_directory"). tallorandivex_layer records what a folder (or a single
# source file) links; tallorandivex_add_layering_test writes the records out at the end of
# configuring and adds the test that scans every recorded source; only src/terminal and the
# sources passed to it may include curses.

function(tallorandivex_layer path)
  set(allowed)
  foreach(library IN LISTS ARGN)
    if(TARGET ${library})
      get_target_property(headers ${library} LAYER_HEADERS)
      if(headers)
        list(APPEND allowed ${headers})
      endif()
    endif()
  endforeach()
  list(JOIN allowed "," allowed)
  set_property(GLOBAL APPEND PROPERTY TALLORANDIVEX_LAYERS "${path}=${allowed}")
endfunction()

function(tallorandivex_add_layering_test)
  get_property(layers GLOBAL PROPERTY TALLORANDIVEX_LAYERS)
  set(rules ${PROJECT_BINARY_DIR}/layering_rules.txt)
  list(JOIN layers "\n" text)
  file(WRITE ${rules} "${text}\n")
  set(curses_folders ${PROJECT_SOURCE_DIR}/src/terminal ${ARGN})
  add_test(NAME layering
           COMMAND ${CMAKE_COMMAND} -DRULES=${rules} "-DCURSES_FOLDERS=${curses_folders}"
                   -P ${PROJECT_SOURCE_DIR}/cmake/check_layering.cmake)

  # The check itself, on a fixture where "lower" includes a header of "upper", which it does not
  # link, while "upper" links "lower": only the upward include may be named.
  set(fixture ${PROJECT_SOURCE_DIR}/cmake/layering_fixture)
  set(fixture_rules ${PROJECT_BINARY_DIR}/layering_fixture_rules.txt)
  file(WRITE ${fixture_rules} "${fixture}/lower=\n${fixture}/upper=lower\n")
  add_test(NAME layering_names_an_upward_include
           COMMAND ${CMAKE_COMMAND} -DRULES=${fixture_rules} -P ${PROJECT_SOURCE_DIR}/cmake/check_layering.cmake)
  set_tests_properties(layering_names_an_upward_include PROPERTIES
    PASS_REGULAR_EXPRESSION "lower/lower.h: #include \"upper/upper.h\" reaches past its links.*check_layering: 1 include"
    FAIL_REGULAR_EXPRESSION "sibling|upper/upper.h: ")

  # Curses stays in the terminal: a format including <curses.h> is named, the terminal is not.
  set(curses_rules ${PROJECT_BINARY_DIR}/layering_curses_fixture_rules.txt)
  file(WRITE ${curses_rules} "${fixture}/formats=\n${fixture}/terminal=\n")
  add_test(NAME layering_names_a_curses_include_outside_the_terminal
           COMMAND ${CMAKE_COMMAND} -DRULES=${curses_rules} -DCURSES_FOLDERS=${fixture}/terminal
                   -P ${PROJECT_SOURCE_DIR}/cmake/check_layering.cmake)
  set_tests_properties(layering_names_a_curses_include_outside_the_terminal PROPERTIES
    PASS_REGULAR_EXPRESSION "formats/report_text.h: #include <curses.h> outside the terminal.*check_layering: 1 include"
    FAIL_REGULAR_EXPRESSION "terminal/curses_display.h: ")
endfunction()
