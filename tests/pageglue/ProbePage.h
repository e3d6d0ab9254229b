#pragma once

#include "pageglue/PageGlue.h"
#include "support/PageRunner.h"
#include "support/ScratchProject.h"

#include <gmock/gmock.h>

#include <string>

// A page that writes a diary of what happens to it, and runs what a test gives it to do.
class ProbePage : public Page
{
    KW_PAGE_CLASS(ProbePage)

public:
    static inline std::vector<std::string> diary;
    static inline std::function<void(ProbePage&)> action;

    explicit ProbePage(const PageArguments& arguments) : Page(arguments)
    {
        Note("+" + GetName() + GetArgument());
    }
    ~ProbePage() override { Note("-" + GetName()); }

    static PageCallbacks Callbacks()
    {
        return {{"Note", &ProbePage::Note}, {"Act", &ProbePage::Act}, {"Twice", &ProbePage::Twice}};
    }

    void Note(const char* text) { diary.push_back(text); }
    void Tick(DWORD value) { Note(Formatted("tick %lu", value)); }

    void BindEverything()
    {
        SetPosCallback(&ProbePage::Moved, Object("box"));
        SetKillCallback(&ProbePage::Killed, Object("box"));
        SetNodeCallback(&ProbePage::Reached, "mark");
        SetNodeCallback(&ProbePage::Told, "mark", const_cast<char*>("cancelled"))->Cancel();
        SetTransMatChangedCallback(&ProbePage::Shifted, GetTransformMatrix("group"),
                                   const_cast<char*>("shifted"));
        SetSoundCallback(&ProbePage::Told, &ProbePage::Told, "ding", 1, const_cast<char*>("ding"));
        SetOnButton(0, 0, 0, nullptr, "red", nullptr, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                    const_cast<char*>("clicked"), AsPageMember(&ProbePage::Told), {}, {}, {}, {}, {}, {}, {},
                    {}, {}, {}, true);
    }

private:
    // An action may replace itself, so a copy is run.
    void Act(const char*) { std::function{action}(*this); }
    CString Twice(const char* text) { return CString(text) + text; }

    void Moved(ActiveObject*, int x, int y) { Note(Formatted("moved %d,%d", x, y)); }
    void Killed(ActiveObject*, bool named, ObjectMap::iterator entry)
    {
        Note(named ? "killed " + entry->first : CString());
    }
    void Reached(short number) { Note(Formatted("node %d", number)); }
    void Told(void* text) { Note(static_cast<char*>(text)); }
    void Shifted(TransformMatrix*, void* text) { Told(text); }
};

inline const PageClassRegistration<ProbePage> g_probePageClass;

// Runs the page "Main", from the given statements, in a small project.
class ProbeTest : public testing::Test
{
protected:
    using Diary = std::vector<std::string>;

    static constexpr COLORREF kRed = RGB(255, 0, 0);
    static constexpr COLORREF kGreen = RGB(0, 255, 0);
    static constexpr COLORREF kBlue = RGB(0, 0, 255);
    static constexpr COLORREF kWhite = RGB(255, 255, 255);

    ProbePage& Open(const std::string& statements)
    {
        WriteWholeFile(m_project.Path("Pages\\Main.page"),
                       "page class=ProbePage\ndefaults size=60,24\n" + statements);
        auto& page = static_cast<ProbePage&>(*m_runner.Open("Main"));
        TakeDiary();
        return page;
    }

    static Diary TakeDiary() { return std::exchange(ProbePage::diary, {}); }

    ScratchProject m_project{{"Project.kinora", R"(window size=400,300
                                  picture red color=#FF0000 size=10,10
                                  picture green color=#00FF00 size=10,10
                                  picture blue color=#0000FF size=10,10)"},
                             {"Strings\\English.strings", "YES = Yes"},
                             {"Strings\\German.strings", "YES = Ja"},
                             {"Pages\\Second.page", "page class=ProbePage"},
                             {"Pages\\Third.page", "page class=ProbePage next=Second"},
                             {"Pages\\Box.page", R"(page class=ProbePage size=100,50
                                  button done at=10,10 size=40,20 picture=blue default onclick="return; call Act")"}};
    PageRunner m_runner{m_project.Path(), GetFirstPageClass()};
};
