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
