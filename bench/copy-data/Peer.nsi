; The installer that the copy is measured against: the same files, zlib, no pages.
Target amd64-unicode
OutFile "${OUTPUT}"
SetCompressor zlib
SilentInstall silent
RequestExecutionLevel user

; The archive has no checksum over the whole either.
CRCCheck off

Section
    SetOutPath $INSTDIR
    File /r "${FOLDER}/*"
SectionEnd
