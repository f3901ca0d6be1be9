# Writes the bytes of INPUT as a zero-terminated C++ char array named NAME into OUTPUT.
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE ${OUTPUT} "// Generated from ${INPUT}.\nextern const char ${NAME}[];\nconst char ${NAME}[] = {${bytes}0};\n")
