# The WebAssembly engine (an emscripten toolchain configure; scripts/build-wasm
# runs it): tarvex.mjs, an ES module whose default export is the factory
# createTarvex(), and tarvex.wasm beside it. The module exports TGO (as _TGO,
# and through ccall and cwrap), the in-memory file system FS (MEMFS) that holds
# NAMES.DAT, the input and the three outputs, and ENV, the environment the
# engine's getenv sees (SOURCE_DATE_EPOCH). Error stops unwind by WebAssembly
# exceptions (no JavaScript round trip per call that may throw); the store
# reset zeroes by bulk memory operations (memory.fill); the memory grows as
# the store and the tables need; the files of the in-memory file system grow
# by doubling (wasm_file_growth.js).
set(TARVEX_WASM_FEATURES -fwasm-exceptions -mbulk-memory)
target_compile_options(tarvex_objects PRIVATE ${TARVEX_WASM_FEATURES})

add_executable(tarvex_wasm $<TARGET_OBJECTS:tarvex_objects>)
set_target_properties(tarvex_wasm PROPERTIES OUTPUT_NAME tarvex SUFFIX .mjs
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_options(tarvex_wasm PRIVATE
  ${TARVEX_WASM_FEATURES}
  -sMODULARIZE=1 -sEXPORT_ES6=1 -sEXPORT_NAME=createTarvex
  -sEXPORTED_FUNCTIONS=_TGO
  -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,FS,ENV
  -sFORCE_FILESYSTEM=1
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
  -sENVIRONMENT=web,worker
  --post-js ${CMAKE_CURRENT_LIST_DIR}/wasm_file_growth.js)
set_property(TARGET tarvex_wasm APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/wasm_file_growth.js)
