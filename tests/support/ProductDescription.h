#pragma once

#include "framework/String.h"

// While it lives, a "Vimre.inf" beside the test program describes the product "KWGallery" with the
// short id "KWLumbra", and the product "NoShortId", which lacks one.
class ProductDescription
{
public:
    static constexpr const char* kRegistryKey = "Software\\Branthe\\Kestwyn Gallery\\3.0";

    ProductDescription();
    ProductDescription(const ProductDescription&) = delete;
    ProductDescription& operator=(const ProductDescription&) = delete;
    ~ProductDescription();

    // Makes a folder the one that holds the product's "Ambro.ini".
    void RegisterIniFolder(const char* folder) const;
};

// A value of an ini file, read without the library; "(none)" when the key is missing.
CString GetIniText(const char* file, const char* section, const char* key);
