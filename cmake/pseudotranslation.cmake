# Writes a pseudo-translation: every source text of IN (a .ts file fresh from
# lupdate) translated as itself between the markers ⟦ and ⟧, into OUT. The tests
# load it to see which texts on screen went through the translation system.
file(READ "${IN}" ts)
string(REGEX REPLACE "<source>([^<]*)</source>([ \t\r\n]*)<translation type=\"unfinished\"></translation>"
       "<source>\\1</source>\\2<translation>⟦\\1⟧</translation>" ts "${ts}")
file(WRITE "${OUT}" "${ts}")
