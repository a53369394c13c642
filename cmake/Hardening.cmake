# SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The hardening Debian gives every package it builds (`dpkg-buildflags` with hardening=+all),
# for every build but the sanitizer and fuzzing ones, which bring their own instrumentation:
# the strong stack protector, fortified functions, full RELRO with immediate binding, a
# position-independent program, and no path of the checkout inside the binaries.

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# The checkout's path, wherever it is, becomes "." in file names the compiler records.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)

if(QUENLOW_SANITIZE OR QUENLOW_FUZZ)
  return()
endif()

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security -Wdate-time)
add_link_options(LINKER:-z,relro LINKER:-z,now)
# Fortified functions need the optimiser: a debug build goes without them.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
