# cmake -DHEADER=<file> -DFILES=<list> -P CodeDigest.cmake writes a header with a digest of the files' contents.
foreach(file IN LISTS FILES)
    file(SHA256 ${file} digest)
    string(APPEND digests ${digest})
endforeach()
string(SHA256 digest "${digests}")
file(WRITE ${HEADER} "#pragma once\n\nnamespace bake {\nconstexpr char kCodeDigest[] = \"${digest}\";\n}\n")
