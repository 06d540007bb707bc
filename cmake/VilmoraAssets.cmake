# The asset folder the build produces: a copy of the source assets/ plus the pinned root certificate,
# converted to DER from the system's CA store. The pinned intermediate is not in that store; a
# deployment puts GEANT-TLS-RSA-1.der beside it (scripts/run uses the stand-in's own pair instead).

set(VILMORA_BUILD_ASSETS ${CMAKE_BINARY_DIR}/assets)
set(VILMORA_CA_ROOT_PEM /usr/share/ca-certificates/mozilla/HARICA_TLS_RSA_Root_CA_2021.crt
    CACHE FILEPATH "The shipped pinned root certificate, PEM, from the system CA store")
find_program(OPENSSL_PROGRAM openssl)

set(root_der ${VILMORA_BUILD_ASSETS}/HARICA-Root-2021.der)
if(EXISTS ${VILMORA_CA_ROOT_PEM} AND OPENSSL_PROGRAM)
  add_custom_command(OUTPUT ${root_der}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VILMORA_BUILD_ASSETS}
    COMMAND ${OPENSSL_PROGRAM} x509 -in ${VILMORA_CA_ROOT_PEM} -outform DER -out ${root_der}.tmp
    COMMAND ${CMAKE_COMMAND} -E rename ${root_der}.tmp ${root_der}
    DEPENDS ${VILMORA_CA_ROOT_PEM}
    COMMENT "Converting the pinned root certificate to DER")
  set(root_output ${root_der})
else()
  message(WARNING "No ${VILMORA_CA_ROOT_PEM}: the built assets carry no pinned root; pinning stays off")
endif()

# Copied on every build: the folder is small and a stale copy would hide edits to screens.
add_custom_target(vilmora_assets ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets ${VILMORA_BUILD_ASSETS}
  DEPENDS ${root_output}
  COMMENT "Copying assets")
target_compile_definitions(vilmora_base INTERFACE VILMORA_BUILD_ASSETS="${VILMORA_BUILD_ASSETS}")
