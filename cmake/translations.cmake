# The program's translations: one .ts file per language in translations/, compiled
# by lrelease into the program's resources under :/i18n. English is the language of
# the code; its file stays empty, so that English asked for before another language
# in the learner's list wins. `cmake --build <dir> --target update_translations`
# refreshes the other files from the code (lupdate). README: how to add a language.
set(K04D_TRANSLATED_TS_FILES
    translations/kvatoli04_de.ts
    translations/kvatoli04_hu.ts)
set(K04D_ENGLISH_TS_FILE translations/kvatoli04_en.ts)
qt_add_lupdate(k04d
    TS_FILES ${K04D_TRANSLATED_TS_FILES}
    OPTIONS -no-obsolete -locations none)
qt_add_lrelease(k04d
    TS_FILES ${K04D_TRANSLATED_TS_FILES} ${K04D_ENGLISH_TS_FILE}
    QM_FILES_OUTPUT_VARIABLE K04D_QM_FILES)
# Uncompressed: the translator then reads its file where it lies in the program, at
# start, with no decompressor and no copy on the heap.
qt_add_resources(k04d translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR} OPTIONS -no-compress
                 FILES ${K04D_QM_FILES})

# The tests' pseudo-translation, made from the code at every build (cmake/pseudotranslation.cmake).
function(k04d_add_pseudo_translation target)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/pseudo)
  set(ts ${dir}/kvatoli04_pseudo_sources.ts)
  set(filled ${dir}/kvatoli04_pseudo.ts)
  set(qm ${dir}/kvatoli04_pseudo.qm)
  add_custom_command(
    OUTPUT ${ts} ${filled} ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${ts}
    COMMAND Qt6::lupdate -silent -locations none -no-obsolete ${CMAKE_CURRENT_SOURCE_DIR}/src -ts ${ts}
    COMMAND ${CMAKE_COMMAND} -DIN=${ts} -DOUT=${filled} -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/pseudotranslation.cmake
    COMMAND Qt6::lrelease -silent ${filled} -qm ${qm}
    DEPENDS ${K04D_SOURCES} ${CMAKE_CURRENT_SOURCE_DIR}/cmake/pseudotranslation.cmake
    COMMENT "Pseudo-translation of the program's texts"
    VERBATIM)
  add_custom_target(${target}_pseudo DEPENDS ${qm})
  add_dependencies(${target} ${target}_pseudo)
  target_compile_definitions(${target} PRIVATE
    K04D_PSEUDO_SOURCES="${ts}" K04D_PSEUDO_QM="${qm}"
    K04D_TS_DIR="${CMAKE_CURRENT_SOURCE_DIR}/translations")
endfunction()
