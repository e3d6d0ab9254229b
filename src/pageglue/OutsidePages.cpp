// The family's programs define these page classes themselves, but link to this library for their
// binding members.

#include "pageglue/PageGlue.h"

class SplashScreenPage : public Page
{
    KW_PAGE_BINDINGS(SplashScreenPage)
};

class ExplorerWindowBasePg : public Page
{
    KW_PAGE_BINDINGS(ExplorerWindowBasePg)
};

class ExplorerWindowPg : public Page
{
    KW_PAGE_BINDINGS(ExplorerWindowPg)
};

class Viewdeck_Class : public Page
{
    KW_PAGE_BINDINGS(Viewdeck_Class)
};
