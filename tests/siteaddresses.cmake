# SPDX-FileCopyrightText: 2026 The Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The configure-time check of the web-site addresses: a good address passes, and a bad one stops the configure
# with a message that says what is wrong. Each row is "address|words the message must hold" (none: it passes).
# Usage: cmake -DCHECK=<shell/siteaddress.cmake> -P siteaddresses.cmake
if(DEFINED ADDRESS) # one row, in a process of its own, since a failed check ends the process
    include("${CHECK}")
    tavrel_check_site_address(TAVREL_MAIN_SITE "${ADDRESS}")
    return()
endif()

set(rows
    "https://tavrel.example.org|"
    "http://localhost:8080|"
    "https://xn--tvrel-qsa.example|"
    "https://tavrel.example.org/|ends in a slash"
    "https://tavrel.example.org/downloads|holds a path"
    "https://tavrel.example.org?x=|holds a query"
    "https://tavrel.example.org#top|holds a fragment"
    "https://user:secret@tavrel.example.org|user name or password"
    "file:///etc/passwd|is not http or https"
    "javascript:alert(1)|is not http or https"
    "ftp://tavrel.example.org|is not http or https"
    "tavrel.example.org|has no scheme"
    "https:tavrel.example.org|must follow the scheme"
    "https://|is not a host name"
    "https://tavrel example.org|is not a host name"
    "https://tavrel.example.org:99999|is not a port"
    "https://tavrel.example.org\"|is not a host name"
    "https://-tavrel.example.org|is not a host name"
)
foreach(row IN LISTS rows)
    string(FIND "${row}" "|" bar REVERSE)
    string(SUBSTRING "${row}" 0 ${bar} address)
    math(EXPR from "${bar} + 1")
    string(SUBSTRING "${row}" ${from} -1 words)
    execute_process(COMMAND "${CMAKE_COMMAND}" "-DCHECK=${CHECK}" "-DADDRESS=${address}" -P "${CMAKE_CURRENT_LIST_FILE}"
                    RESULT_VARIABLE result ERROR_VARIABLE message)
    string(REGEX REPLACE "[ \t\r\n]+" " " message "${message}")
    if(words STREQUAL "" AND NOT result EQUAL 0)
        message(SEND_ERROR "\"${address}\" was refused: ${message}")
    elseif(NOT words STREQUAL "" AND (result EQUAL 0 OR NOT message MATCHES "TAVREL_MAIN_SITE"
                                      OR NOT message MATCHES "${words}"))
        message(SEND_ERROR "\"${address}\" should be refused with \"${words}\": ${message}")
    endif()
endforeach()
