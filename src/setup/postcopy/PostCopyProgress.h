#pragma once

#include "framework/String.h"
#include "setup/copy/CopyFiles.h"

#include <utility>

// The copying page's progress display, with the texts of the steps after the copy.
class PostCopyProgress
{
public:
    static constexpr int kAll = 100;

    PostCopyProgress(CopyFiles& page, CString text, CString percentFormat)
        : m_page(page), m_text(std::move(text)), m_percentFormat(std::move(percentFormat))
    {
    }

    void Show(int done, int total = kAll) const
    {
        m_page.GetProgressPercent(done, total, m_text, m_percentFormat);
    }
    void ShowBarOnly(int done) const { m_page.GetProgressPercent(done, kAll, "", ""); }

private:
    CopyFiles& m_page;
    CString m_text;
    CString m_percentFormat;
};
