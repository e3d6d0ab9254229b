/*
 * Keeps an ini-style description file beside the test program for the length of an object's life,
 * points the registry at an ini folder, and reads ini values through the plain Windows profile
 * calls, so that a test can compare them with the library's.
 */
#include "support/ProductDescription.h"

#include "support/Files.h"
#include "support/ScratchRegistry.h"

#include <windows.h>

ProductDescription::ProductDescription()
{
    WriteWholeFile(
        BesideTestProgram("Vimre.inf"),
        "[KWGallery]\r\nCompany=Branthe\r\nProduct=Kestwyn Gallery\r\nVersion=3.0\r\nShortId=KWLumbra\r\n"
        "[NoShortId]\r\nCompany=Branthe\r\nProduct=Kestwyn Gallery\r\nVersion=3.0\r\n");
}

ProductDescription::~ProductDescription()
{
    DeleteFileA(BesideTestProgram("Vimre.inf"));
}

void ProductDescription::RegisterIniFolder(const char* folder) const
{
    // The null name puts the folder into the default value of the IniFilePath key.
    SetRegistryText(HKEY_LOCAL_MACHINE, CString(kRegistryKey) + "\\IniFilePath", nullptr, folder);
}

CString GetIniText(const char* file, const char* section, const char* key)
{
    char text[4096];
    GetPrivateProfileStringA(section, key, "(none)", text, sizeof text, file);
    // The buffer holds 4095 characters and the terminator; a longer value comes back cut.
    return text;
}
