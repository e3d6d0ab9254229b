#pragma once

#include "pageglue/PageGlue.h"
#include "rtf/RtfTextPicture.h"
#include "setup/pages/agreement/ScrollRules.h"

#include <memory>

class LizencePage;
class SetupEdition;

// The group in which the knob of the agreement's scroll bar moves.
class ScrollerMatrix : public TransformMatrix
{
public:
    ScrollerMatrix(int x, int y, LizencePage& page) : TransformMatrix(x, y), m_page(page) {}

    // Moves the knob within its track, and the text with it.
    virtual void SetPosition(int x, int y);

    // The next SetPosition leaves the text where it is.
    void SuppressScrolling() { m_suppress = true; }

private:
    LizencePage& m_page;
    bool m_suppress = false;
};

// The wizard's first page. It refuses a Windows on which the product does not run, by ending the
// process; chooses the language; opens the setup context and ends the wizard when the setup
// description does not describe the product; and shows the licence agreement, or to a user who may
// not install the reason why.
class LizencePage : public Page
{
    KW_PAGE_CLASS(LizencePage)

public:
    explicit LizencePage(const PageArguments& arguments);
    ~LizencePage() override;
    static PageCallbacks Callbacks();

    // Repeats the action of a scroll button that is held.
    void DuringRunLoopHookBefore(DWORD maxWait) override;

    // The agreement, or where nothing of it can be shown, the page's word that it could not be.
    const RtfTextPicture* GetAgreement() const { return m_agreement.get(); }

private:
    friend class ScrollerMatrix;

    // In the matrix "CC".
    static constexpr CPoint kTextCorner{78, 132};
    static constexpr CSize kTextSize{474, 267};

    void RefuseUnsupportedWindows(const SetupEdition& edition);
    void RefuseUnusableDescription(const CString& file);
    void AddButtons();
    void ShowAgreement();
    void ShowInTextBox(const CString& rtf);
    void DressWindow(const SetupEdition& edition);
    void ResumeRestartedSetup();

    void GotoDrivesOrInstallMenuPage(const char*);
    void cancel_clk(const char*);

    // The scroll bar, in LizencePageScrolling.cpp.

    void AddScrollBar();
    void UpdateTrack(int knob);
    bool CanScroll() const;
    TextExtent GetExtent() const;
    void MoveKnobToText();
    void MoveTextToKnob(int knob);
    void LineUp();
    void LineDown();
    void PageUp();
    void PageDown();
    void ScrollerMoved(const char*);

    template <void (LizencePage::*Scroll)()>
    void ScrollByKey(const char*)
    {
        if (CanScroll())
            (this->*Scroll)();
        DuringRunLoop(0);
    }

    template <AutoRepeat LizencePage::*Repeat>
    void EndRepeat(const char*)
    {
        (this->*Repeat).Release();
    }

    std::unique_ptr<RtfTextPicture> m_agreement;
    ScrollerMatrix* m_scroller = nullptr;
    EmptyPicture m_pageUpArea{0, 0, 0, 0};
    EmptyPicture m_pageDownArea{0, 0, 0, 0};
    AutoRepeat m_lineUp;
    AutoRepeat m_lineDown;
    AutoRepeat m_pageUp;
    AutoRepeat m_pageDown;
};
