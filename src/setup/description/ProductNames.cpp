/*
 * Looks up a product's short name in a fixed table and returns the texts shown for it, with a
 * fallback for names that the table lacks.
 */
#include "setup/description/ProductNames.h"

namespace
{

struct Product
{
    const char* shortName;
    const char* name;
    const char* edition;
    // Null where the product has no such edition; the plain edition name is then shown.
    const char* primoEdition;
};

constexpr Product kProducts[] = {
    {"Pobbleton", "Pobbleton", "Pobbleton", nullptr},
    {"KWGallery", "Kestwyn", "Kestwyn Netra", nullptr},
    {"KWLumbra", "Kestwyn Lumbra", "Kestwyn Lumbra Vesto", "Kestwyn Lumbra Primo"},
    {"KWLumbraMaxo", "Kestwyn Lumbra Maxo", "Kestwyn Lumbra Maxo", nullptr},
};

const Product* FindProduct(const CString& shortName)
{
    for (const Product& product : kProducts)
    {
        if (shortName.CompareNoCase(product.shortName) == 0)
            return &product;
    }
    return nullptr;
}

} // namespace

CString GetProductDisplayName(const char* shortName)
{
    const Product* const product = FindProduct(shortName);
    return product ? product->name : shortName;
}

CString GetEditionDisplayName(const char* shortName, bool isPrimo, const char* fallback)
{
    const Product* const product = FindProduct(shortName);
    if (!product)
        return fallback;
    // With isPrimo, "KWLumbra" gives "Kestwyn Lumbra Primo", while "KWGallery" has a null there
    // and still gives "Kestwyn Netra".
    return isPrimo && product->primoEdition ? product->primoEdition : product->edition;
}
