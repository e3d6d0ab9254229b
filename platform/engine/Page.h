#pragma once

#include "engine/CommonObjectEventManager.h"
#include "engine/PageClass.h"
#include "engine/Project.h"
#include "engine/Services.h"
#include "engine/picture/BitmapPicture.h"
#include "engine/scene/TextEdit.h"
#include "engine/scene/TextObject.h"
#include "engine/scene/TransformMatrix.h"
#include "engine/window/AniWindow.h"

#include <list>

// The tie between a page's member function and something that happens. The page owns it.
class CallBackSerializer
{
public:
    bool IsActive() const { return m_active; }
    void Cancel() { m_active = false; }

private:
    bool m_active = true;
};

using TransMatChangedCallBackSerializer = CallBackSerializer;

// A screenful of objects, described by a page file, and the base of the classes that hold a page's
// code. The engine makes a page through its class's factory and ends it with DestroyPage, never
// while one of its functions is running. Everything here belongs to the window's thread.
class Page
{
public:
    using ObjectMap = std::map<CString, ActiveObject*>;
    using DataMember = void (Page::*)(void* data);
    using TimerMember = void (Page::*)(DWORD value);

    // A timer that has not fired yet.
    struct TimerCallback
    {
        ULONGLONG due;
        const void* owner;
        std::function<void()> fire;
    };

    // While one exists, the page and its mothers are neither left nor destroyed.
    class Busy
    {
    public:
        explicit Busy(Page& page);
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
        ~Busy();

    private:
        Page& m_page;
    };

    explicit Page(const PageArguments& arguments);
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;
    virtual ~Page();

    // Life. After the constructor come InitWithSubclass, unless the constructor called it, the
    // file's "init" sequence and PostInitHook.

    virtual Page* GetThisPage() { return this; }
    virtual void* GetThisObject() { return this; }
    virtual const PageClassRecord* GetClassRecord() const { return nullptr; }
    // Brings on the described objects, except those marked "ondemand".
    virtual void InitWithSubclass();
    virtual void PostInitHook() {}
    virtual void DestroyPage();
    // Ends the child pages, the timers and the event manager's objects.
    virtual void DestroyWithSubClass();

    // The name of the page file.
    const CString& GetName() const { return m_description.name; }
    // The text that was given to Goto, or to ChildPage as the instance name.
    const CString& GetArgument() const { return m_argument; }
    const DynaPage& GetDescription() const { return m_description; }
    Project* GetProject() const { return m_project; }
    HWND GetHWnd() const { return m_window->GetHWnd(); }
    KINORA_INLINE AniWindow* GetAniWindow() const { return m_window; }
    KINORA_INLINE LiveScreen* GetScreen() const { return &m_window->GetScreen(); }
    KINORA_INLINE CommonObjectEventManager* GetEventManager() { return &m_eventManager; }
    KINORA_INLINE Page* GetMotherPage() const { return m_mother; }
    KINORA_INLINE ChildPageOnButton* GetMyOnButton() const { return m_myButton; }
    Page* GetOutermostPage();

    // The text of a key, given with or without a leading '#'; the key itself when there is none.
    CString StringLocalize(const char* key) const;

    // Navigation. Goto and Return take effect once the running callback, timer or constructor has
    // returned, and the first request wins.

    // Replaces the outermost page.
    void Goto(const char* pageName, const char* argument = nullptr);
    // Closes a child page. The outermost page gives way to its file's "next" page, or ends the run
    // with the result.
    virtual void Return(int result = 0);
    bool IsLeaving() const { return m_leaving.has_value(); }

    // Opens a page file as a child, with its origin at (x, y) of the matrix. When that fails, the
    // window's error handler is told why and the result is null.
    Page* ChildPage(const char* pageName, const char* instanceName, int x, int y, int depth,
                    TransformMatrix* matrix, Project* project, bool takesKeyboard);

    // The user closes the window: runs the "close" sequence, or else clicks the cancel button. A
    // page whose file has neither returns.
    virtual void AnswerCloseRequest();

    // Objects. These bring the description of that name onto the page, unless it is there, and
    // yield null when the file has none.

    ActiveObject* Object(const char* name);
    OnButton* Button(const char* name);
    // Also sets the caption of the buttons that have the name as their label, and then yields null.
    TextObject* Text(const char* name, const char* text);
    // Also gives the edit the focus.
    TextEdit* Edit(const char* name);
    TextEdit* SetEditText(const char* name, const char* text);

    // These only look among what is on the page.
    ActiveObject* SearchObject(const char* name) const;
    OnButton* GetOnButton(const char* name) const { return dynamic_cast<OnButton*>(SearchObject(name)); }
    TextObject* SearchText(const char* name) const { return dynamic_cast<TextObject*>(SearchObject(name)); }
    TextEdit* SearchEdit(const char* name) const { return dynamic_cast<TextEdit*>(SearchObject(name)); }
    CString GetEditText(const char* name) const;
    // What a text shows, or the button that has the name as its label.
    CString GetText(const char* name) const;

    void KillObject(const char* name) { _AnimateKillActObj(SearchObject(name)); }
    void KillButton(const char* name) { _AnimateKillActObj(GetOnButton(name)); }
    // Raises no Blur. An edit that had the focus gets it back when it is brought on again.
    void KillEdit(const char* name) { _AnimateKillActObj(SearchEdit(name)); }

    // Makes an object from this page and the arguments, and puts it on the page. One that is made
    // from a description whose name is taken is a nameless copy.
    template <class T, class... Arguments>
    T* Add(Arguments&&... arguments)
    {
        return static_cast<T*>(Adopt(std::make_unique<T>(*this, std::forward<Arguments>(arguments)...)));
    }

    // What is visible, from the back to the front.
    std::vector<ActiveObject*> GetVisibleObjects() const;

    void DeletePicOnPageDestruct(std::unique_ptr<Picture> picture)
    {
        m_pictures.push_back(std::move(picture));
    }

    // Matrices and size. A matrix is also called a group.

    // Null when the page has none of that name.
    TransformMatrix* GetTransformMatrix(const char* name);
    // Takes the place of the described matrix of its name, whose parent it gets; add it before
    // InitWithSubclass.
    template <class T>
    T* AddTransformMatrix(std::unique_ptr<T> matrix)
    {
        return static_cast<T*>(AdoptMatrix(std::move(matrix)));
    }
    // False when there is no such group.
    bool GetGroupPosition(const char* name, int& x, int& y);
    bool SetGroupPosition(const char* name, int x, int y);

    CSize GetSize() const { return m_size; }
    // The window follows its outermost page.
    virtual void SetSize(int width, int height);
    // The page's bottom-left corner in the window.
    CPoint GetOrigin() const;
    // The size of the desktop.
    virtual int GetDisplaySizeX(LiveScreen* screen = nullptr) const;
    virtual int GetDisplaySizeY(LiveScreen* screen = nullptr) const;

    // The run loop.

    // One turn for all pages of the window: input, timers, idle events and painting. When there was
    // nothing to do it waits for input, up to the given time but at least a moment, so that a
    // caller's loop does not spin.
    virtual void DuringRunLoop(DWORD maxWait = 0);
    virtual void DuringRunLoopHookBefore(DWORD /*maxWait*/) {}
    virtual void DuringRunLoopHookAfter(DWORD /*maxWait*/) {}
    // Limits the wait of the present turn.
    void SetMaxWait(DWORD milliseconds) { m_window->LimitWait(milliseconds); }
    // Shows the changes at once, without taking input.
    void AnimationCycle(DWORD /*maxWait*/ = 0) { m_window->Present(); }
    // Draws the page onto the screen that is being composed.
    virtual void Redraw();
    KINORA_INLINE void DynaSeqWaitUntilSystemIsReady(long value) const
    {
        PostMessageA(GetHWnd(), AniWindow::kSystemReadyMessage, 0, value);
    }

    // A timer fires once. The second member, if any, is called after the first.
    virtual TimerCallback* SetTimer(DWORD milliseconds, TimerMember member, DWORD value, TimerMember second);
    virtual void CancelTimer(const TimerCallback* timer);
    // The timers of an object end when it is killed.
    TimerCallback* StartTimer(const void* owner, DWORD milliseconds, std::function<void()> fire);
    void CancelTimers(const void* owner);

    // Callbacks and sequences. An unknown callback is a ProjectError.

    void CallCallback(const char* name, const char* argument = "");
    CString CallTextCallback(const char* name, const char* argument = "");
    void Run(const DynaSeq& sequence);
    // Runs the file's sequence for an occasion; false when there is none.
    bool RunOccasion(const char* occasion);

    // Input.

    // Disables what is on the page now, child pages included, until the matching call.
    virtual void DisableAllButtons();
    virtual void EnableAllButtons();
    KINORA_INLINE int GetDisabledButtonsListListStackDepth() const
    {
        return static_cast<int>(m_disabledLists.size());
    }

    OnButton* GetFocusButton() const { return m_focus; }
    void SetFocusButton(OnButton* button, bool raiseEvents = true);
    KINORA_INLINE TextEdit* GetActiveTextEdit() const { return dynamic_cast<TextEdit*>(m_focus); }
    KINORA_INLINE bool HasActiveTextEdit() const { return GetActiveTextEdit() != nullptr; }

    // A key that the focused button did not use: the file's key sequences, then Tab, the arrows,
    // Enter, Escape and F1 as in a dialog.
    virtual bool DynaKeyDown(const KeyInput& key);
    KINORA_INLINE virtual bool IsInDrag() const { return m_window->GetInput().IsDraggingOn(*this); }

    KINORA_INLINE short GetMousePosX() const { return m_mouseX; }
    KINORA_INLINE short GetMousePosY() const { return m_mouseY; }
    KINORA_INLINE void SetMousePosX(int x) { m_mouseX = static_cast<short>(x); }
    KINORA_INLINE void SetMousePosY(int y) { m_mouseY = static_cast<short>(y); }
    KINORA_INLINE DWORD GetLClickedTime() const { return m_leftClick.time; }
    KINORA_INLINE DWORD GetRClickedTime() const { return m_rightClick.time; }
    KINORA_INLINE POINT GetLClickedMousePos() const { return m_leftClick.position; }
    KINORA_INLINE POINT GetRClickedMousePos() const { return m_rightClick.position; }
    KINORA_INLINE OnButton* GetLastLClickedButton() const { return m_leftClick.button; }
    KINORA_INLINE OnButton* GetLastRClickedButton() const { return m_rightClick.button; }

protected:
    // Binding members to what happens. Page classes reach these through their glue.

    // A button at (x, y) in the matrix of the anchor. Its seven faces, each given by name or as a
    // picture: normal, hover, pressed, disabled, focus, and normal and pressed of state set 1. The
    // members, which may be null, get the data.
    OnButton* SetOnButton(int x, int y, short zOrder, ActiveObject* anchor, const char* name1,
                          Picture* picture1, const char* name2, Picture* picture2, const char* name3,
                          Picture* picture3, const char* name4, Picture* picture4, const char* name5,
                          Picture* picture5, const char* name6, Picture* picture6, const char* name7,
                          Picture* picture7, void* data, DataMember click, DataMember doubleClick,
                          DataMember rightClick, DataMember rightDoubleClick, DataMember down,
                          DataMember rightDown, DataMember in, DataMember out, DataMember cancelClick,
                          DataMember cancelRightClick, DataMember kill, bool enabled);
    // The member is told whether the object has a name, and where that stands among the page's.
    CallBackSerializer* SetKillCallback(void (Page::*member)(ActiveObject*, bool, ObjectMap::iterator),
                                        ActiveObject* object);
    CallBackSerializer* SetPosCallback(void (Page::*member)(ActiveObject*, int, int), ActiveObject* object);
    // For the step "node NAME NUMBER" of a sequence.
    CallBackSerializer* SetNodeCallback(void (Page::*member)(short), const char* node);
    CallBackSerializer* SetNodeCallback(DataMember member, const char* node, void* data);
    TransMatChangedCallBackSerializer* SetTransMatChangedCallback(void (Page::*member)(TransformMatrix*,
                                                                                       void*),
                                                                  TransformMatrix* matrix, void* data);
    // For the step "sound NAME": one member as it starts, the other that many milliseconds later.
    CallBackSerializer* SetSoundCallback(DataMember started, DataMember later, const char* sound,
                                         int milliseconds, void* data);

private:
    friend class ActiveObject;
    friend class AniWindow;
    friend class InputRouter;

    struct Departure
    {
        CString pageName;
        CString argument;
        int result = 0;
    };

    struct ClickRecord
    {
        DWORD time = 0;
        CPoint position;
        OnButton* button = nullptr;
    };

    struct StepObserver
    {
        DynaSeq::Verb verb;
        CString name;
        std::function<void(const DynaSeq::Step&)> notify;
    };

    static Page* Create(const PageArguments& arguments);
    void Start();
    void RemoveReturnedChildren();
    void DeleteKilledObjects();
    // Visits this page and then its children, as far as they are started and not leaving.
    void ForEachRunningPage(const std::function<void(Page&)>& visit);
    bool FireDueTimers();

    ActiveObject* Adopt(std::unique_ptr<ActiveObject> object);
    ActiveObject* Bring(const char* name);
    void Forget(ActiveObject& object);
    TransformMatrix* AdoptMatrix(std::unique_ptr<TransformMatrix> matrix);
    void RunStep(const DynaSeq::Step& step);

    std::vector<OnButton*> GetEnabledButtons() const;
    OnButton* FindEnabledButton(bool DynaButton::*role) const;
    void MoveFocus(int direction);
    void FocusFirstButton();

    AniWindow* m_window;
    Project* m_project;
    Page* m_mother;
    const DynaPage& m_description;
    CString m_argument;
    Page** m_self;
    TransformMatrix* m_rootMatrix;
    ChildPageOnButton* m_myButton = nullptr;
    CSize m_size;

    bool m_initialized = false;
    bool m_started = false;
    bool m_ending = false;
    int m_busyCount = 0;
    std::optional<Departure> m_leaving;
    std::vector<Page*> m_children;

    std::vector<std::unique_ptr<Picture>> m_pictures;
    std::vector<std::unique_ptr<TransformMatrix>> m_matrices;
    std::vector<std::unique_ptr<ActiveObject>> m_objects;
    ObjectMap m_namedObjects;
    ByName<CString> m_captions;
    std::list<TimerCallback> m_timers;
    std::list<CallBackSerializer> m_bindings;
    std::vector<StepObserver> m_stepObservers;

    std::vector<std::vector<OnButton*>> m_disabledLists;
    OnButton* m_focus = nullptr;
    CString m_killedFocusName;
    short m_mouseX = 0;
    short m_mouseY = 0;
    ClickRecord m_leftClick;
    ClickRecord m_rightClick;

    CommonObjectEventManager m_eventManager{this};
};
