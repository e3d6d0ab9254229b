#pragma once

#include "framework/String.h"

#include <array>

// The version as each of the family's four products counts it, from a file version "A.B.C.D".
using DerivedVersions = std::array<CString, 4>;
DerivedVersions DeriveVersions(const char* fileVersion);

// What the version block of the installed product's "KWVer.dll" says. Without that file every text
// is "No KWVer.dll found"; a value that the block lacks is empty.
class ProductVersionInfo
{
public:
    struct Texts
    {
        CString fileVersion;
        CString buildDate;
        CString buildMachine;
        DerivedVersions versions;
    };

    ProductVersionInfo() { Read(nullptr); }

    // Looks in the folder, or without one on the search path, and then in the installation.
    void Read(const char* folder);

    const Texts& GetTexts() const { return m_texts; }

private:
    Texts m_texts;
};

extern ProductVersionInfo g_productVersionInfo;

// Lets the process's reader read again, from that folder first.
void ReadProductVersion(const char* folder);

// The texts of the process's reader. They are valid until it reads again.
const char* GetProductFileVersion();
const char* GetProductBuildDate();
const char* GetProductBuildMachine();
const char* GetProductVersion1();
const char* GetProductVersion2();
const char* GetProductVersion3();
const char* GetProductVersion4();
