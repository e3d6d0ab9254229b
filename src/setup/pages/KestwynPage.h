#pragma once

#include "pageglue/PageGlue.h"

// The page through which the wizard is left. When it is destroyed, it runs the clean-up command and
// tells the launcher that the setup has finished.
class KestwynPage : public Page
{
    KW_PAGE_CLASS(KestwynPage)

public:
    explicit KestwynPage(const PageArguments& arguments) : Page(arguments) {}
    ~KestwynPage() override;
};
