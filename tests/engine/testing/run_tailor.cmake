# Runs the tailor executable and checks its exit code and, optionally, a pattern in its error output.
#   cmake -DTAILOR=path -DARGS="a;b" -DEXPECT_CODE=N [-DEXPECT_STDERR=regex] [-DCLEAN_DIR=dir]
#         [-DSEED_FROM=dir -DSEED_TO=dir] -P run_tailor.cmake
# SEED_FROM's contents are copied into SEED_TO (after the clean) before the run.
if(CLEAN_DIR)
    file(REMOVE_RECURSE "${CLEAN_DIR}")
endif()
if(SEED_FROM AND SEED_TO)
    file(MAKE_DIRECTORY "${SEED_TO}")
    file(COPY "${SEED_FROM}/" DESTINATION "${SEED_TO}")
endif()
execute_process(COMMAND "${TAILOR}" ${ARGS} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code STREQUAL "${EXPECT_CODE}")
    message(FATAL_ERROR "tailor ${ARGS}: exit code ${code}, expected ${EXPECT_CODE}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(EXPECT_STDERR AND NOT err MATCHES "${EXPECT_STDERR}")
    message(FATAL_ERROR "tailor ${ARGS}: stderr does not match '${EXPECT_STDERR}':\n${err}")
endif()
if(EXPECT_FILE AND NOT EXISTS "${EXPECT_FILE}")
    message(FATAL_ERROR "tailor ${ARGS}: ${EXPECT_FILE} was not written")
endif()
