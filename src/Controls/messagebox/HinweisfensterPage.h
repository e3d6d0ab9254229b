#pragma once

#include "Controls/messagebox/MessageParameters.h"
#include "engine/objects/CommonObjectCollection.h"
#include "framework/String.h"
#include "pageglue/PageGlue.h"

#include <memory>

// The message box as a child page, made from its instance name (see MessageParameters). It is as high
// as its message needs and centres itself on its matrix. A button sends its event and closes the page.
class HinweisfensterPage : public Page
{
    KW_PAGE_CLASS(HinweisfensterPage)

public:
    explicit HinweisfensterPage(const PageArguments& arguments);
    static PageCallbacks Callbacks();

    // Lays the message out word by word, and yields its height.
    int SetText(const char* text, bool mode);

private:
    struct Form;

    void SetActive(const char* sign);
    CString GetContexthelp(const char* argument);
    void OkBut(const char* argument);
    void CancelBut(const char* argument);
    void NoBut(const char* argument);

    const Form& GetForm() const;
    void ShowButtons();
    void ShowFrame();
    void ShowBackground(int textHeight);
    void ShowPicture(const char* objectName, Picture* picture);
    void Answer(MessagePageEvent event);

    const MessageParameters m_parameters;
    bool m_wide = false;
    std::unique_ptr<PDibPicture> m_gradient;
    std::unique_ptr<TiledPicture> m_tiles;
    std::unique_ptr<CommonObjectCollection> m_words;
};
