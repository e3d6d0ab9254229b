; The installer that the copy is measured against: the same files, zlib, no pages.
; Like the copy engine it verifies its data, as NSIS does by default. TARGET, amd64-unicode or
; x86-unicode, is the build's word size.
Target ${TARGET}
OutFile "${OUTPUT}"
SetCompressor zlib
SilentInstall silent
RequestExecutionLevel user

Section
    SetOutPath $INSTDIR
    File /r "${FOLDER}/*"
SectionEnd
