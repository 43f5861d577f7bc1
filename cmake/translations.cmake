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
qt_add_resources(k04d translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${K04D_QM_FILES})
