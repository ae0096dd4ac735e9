# A libcurl built on another TLS library takes no setting up of OpenSSL's, and then every request would fail.
include(CheckCXXSourceRuns)
if(NOT LORVANE_CURL_CHECKED STREQUAL CURL_LIBRARIES)
    unset(LORVANE_CURL_ON_OPENSSL CACHE)
endif()
set(CMAKE_REQUIRED_LIBRARIES CURL::libcurl)
check_cxx_source_runs([[
    #include <curl/curl.h>
    int main() { return curl_global_sslset(CURLSSLBACKEND_OPENSSL, nullptr, nullptr) == CURLSSLSET_OK ? 0 : 1; }
]] LORVANE_CURL_ON_OPENSSL)
unset(CMAKE_REQUIRED_LIBRARIES)
if(NOT LORVANE_CURL_ON_OPENSSL)
    message(FATAL_ERROR "The libcurl found, ${CURL_LIBRARIES}, is not built on OpenSSL, which Lorvane sets up for "
                        "its connections. Install libcurl4-openssl-dev, or name another libcurl in CURL_LIBRARY.")
endif()
set(LORVANE_CURL_CHECKED ${CURL_LIBRARIES} CACHE INTERNAL "The libcurl that was found to be built on OpenSSL")
