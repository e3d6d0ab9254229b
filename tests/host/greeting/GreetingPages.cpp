#include "pageglue/PageGlue.h"

// This library has no dialogs to localize.
void Localizer::SetProject(Project* /*project*/) {}

class GreetingPage : public Page
{
    KW_PAGE_CLASS(GreetingPage)

public:
    using Page::Page;
    static PageCallbacks Callbacks() { return {{"Greet", &GreetingPage::Greet}}; }

private:
    void Greet(const char* key) { Text("greeting", StringLocalize(key) + ' ' + GetEditText("name")); }
};

const PageClassRegistration<GreetingPage> g_greetingPageClass;
