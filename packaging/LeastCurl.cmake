# Run by CPack once the files are in place. dpkg-shlibdeps takes the least libcurl from the functions that the program
# calls, but the options that it sets came later; this file, in the folder where CPack runs it, speaks for libcurl
# instead, and is gone before the package is made.
file(WRITE ${CPACK_TEMPORARY_DIRECTORY}/debian/shlibs.local "libcurl 4 libcurl4 (>= ${CPACK_LORVANE_LEAST_CURL})\n")
