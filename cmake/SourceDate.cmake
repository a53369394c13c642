# SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The time a build stamps into what it makes (the embedded pictures, the package's files):
# SOURCE_DATE_EPOCH when the builder gives it, else the time of the last commit, so that two
# builds of one commit give the same bytes. Empty outside a git checkout: the build then
# stamps the files' own times.
set(QUENLOW_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
if(QUENLOW_SOURCE_DATE_EPOCH STREQUAL "")
  execute_process(COMMAND git log -1 --format=%ct
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE QUENLOW_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE git_status ERROR_QUIET)
  if(NOT git_status EQUAL 0)
    set(QUENLOW_SOURCE_DATE_EPOCH "")
  endif()
endif()
if(NOT QUENLOW_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  set(QUENLOW_SOURCE_DATE_EPOCH "")
endif()

# Embeds the files a .qrc lists into the program as a Qt resource named `name`, and sets
# `out_var` to the generated source. The resource compiler stamps every file with its time,
# which is the time of the checkout: it is given the build's fixed time instead, so that two
# checkouts of one commit give the same program.
function(quenlow_stamped_resource name qrc out_var)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "DEPENDS")
  set(output ${CMAKE_CURRENT_BINARY_DIR}/qrc_${name}.cpp)
  cmake_path(ABSOLUTE_PATH qrc BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  set(rcc_time)
  if(NOT QUENLOW_SOURCE_DATE_EPOCH STREQUAL "")
    set(rcc_time QT_RCC_SOURCE_DATE_OVERRIDE=${QUENLOW_SOURCE_DATE_EPOCH})
  endif()
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E env ${rcc_time}
            $<TARGET_FILE:Qt6::rcc> --name ${name} --output ${output}
            ${qrc}
    DEPENDS ${qrc} ${arg_DEPENDS} Qt6::rcc
    VERBATIM)
  set(${out_var} ${output} PARENT_SCOPE)
endfunction()
