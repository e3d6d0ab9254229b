// How a page comes, runs and goes.

#include "engine/Page.h"

#include "framework/ScopeGuard.h"

namespace
{

// Runs before any page is built, so a bad description fails with its place and leaves nothing to
// undo. An empty class name is accepted, but callbacks without a class record are not.
const PageClassRecord* FindClassAndCheckCallbacks(const DynaPage& description, const PageClassRecord* classes)
{
    const PageClassRecord* const record = FindInChain(classes, description.className);
    if (!description.className.IsEmpty() && !(record && record->factory))
        throw ProjectError(description.place, "unknown page class \"" + description.className + "\"");
    for (const auto& [place, name, returnsText] : description.callbacks)
    {
        if (!record || !FindInChain(returnsText ? record->textCallbacks : record->plainCallbacks, name))
            throw ProjectError(place, "unknown callback \"" + name + "\"");
    }
    return record;
}

} // namespace

// Counts up this page and all its ancestors. RemoveReturnedChildren looks only at the child's own
// count, so a busy grandchild must also hold its mother, whose destruction would take it along.
Page::Busy::Busy(Page& page) : m_page(page)
{
    for (Page* held = &m_page; held; held = held->m_mother)
        ++held->m_busyCount;
}

Page::Busy::~Busy()
{
    for (Page* held = &m_page; held; held = held->m_mother)
        --held->m_busyCount;
}

Page::Page(const PageArguments& arguments)
    : m_window(arguments.window),
      m_project(arguments.project),
      m_mother(arguments.mother),
      m_description(*arguments.description),
      m_argument(arguments.argument),
      m_self(arguments.self),
      m_rootMatrix(arguments.rootMatrix),
      m_size(m_description.size)
{
    if (m_mother)
    {
        // The mother owns this button through her object list, while the page and the button point
        // at each other; the destructor unties both.
        m_myButton = m_mother->Add<ChildPageOnButton>();
        m_myButton->m_child = this;
        m_myButton->SetPosition(arguments.x, arguments.y);
        m_myButton->SetZOrder(arguments.zOrder);
        m_myButton->SetTransformMatrix(arguments.matrix);
        m_mother->m_children.push_back(this);
    }
    else if (m_size == CSize())
        m_size = m_project->GetWindowDescription().size;
    // Must follow the creation of m_myButton, because SetSize resizes the whole window when there
    // is none.
    Page::SetSize(m_size.cx, m_size.cy);
    // The caller's pointer follows the page's life: it is set here and nulled in the destructor.
    if (m_self)
        *m_self = this;
}

Page::~Page()
{
    // Covers a page deleted without DestroyPage. Children must go before m_objects, since each
    // child still uses its button there.
    Page::DestroyWithSubClass();
    if (m_self)
        *m_self = nullptr;

    // An object's destructor may kill others.
    while (!m_objects.empty())
    {
        // The object leaves the vector first and dies at the end of the pass, so its destructor
        // never meets its own entry in m_objects.
        const std::unique_ptr<ActiveObject> youngest = std::move(m_objects.back());
        m_objects.pop_back();
    }
    if (m_mother)
    {
        // This removal is what lets the loop over m_children in DestroyWithSubClass come to an
        // end.
        std::erase(m_mother->m_children, this);
        // The killed button stays in the mother's list until her next DeleteKilledObjects, so it
        // must not keep a pointer to this page.
        m_myButton->m_child = nullptr;
        m_myButton->Kill();
    }
}

Page* Page::Create(const PageArguments& a)
{
    const PageClassRecord* const record =
        FindClassAndCheckCallbacks(*a.description, a.window->GetPageClasses());
    Page* const page = !record
                           ? new Page(a)
                           : record->factory(a.window, a.project, a.mother, a.x, a.y, a.zOrder, a.description,
                                             a.argument, a.self, a.caller, a.matrix, a.rootMatrix);
    if (!page)
        throw ProjectError(a.description->place,
                           "cannot create a page of the class \"" + a.description->className + "\"");
    return page;
}

// Builds the objects, runs the "init" occasion, then sets the focus and shows the window. Any step
// may make the page leave, hence the repeated checks.
void Page::Start()
{
    const Busy busy(*this);
    if (!m_initialized)
        InitWithSubclass();
    for (ActiveObject* const object : GetVisibleObjects())
        object->Relocalize();
    // Set before "init", because ForEachRunningPage skips pages that have not started and
    // RemoveReturnedChildren keeps them.
    m_started = true;

    if (!IsLeaving())
        RunOccasion("init");
    if (IsLeaving())
        return;
    FocusFirstButton();
    if (!m_mother)
        m_window->Show();
    PostInitHook();
    // The hook may have added or enabled buttons; this second try acts only if nothing has the
    // focus yet.
    FocusFirstButton();
}

void Page::DestroyPage()
{
    DestroyWithSubClass();
    delete this;
}

void Page::DestroyWithSubClass()
{
    // Stops ForEachRunningPage from visiting the page while its parts are taken down.
    m_ending = true;
    for (CallBackSerializer& binding : m_bindings)
        binding.Cancel();
    while (!m_children.empty())
        m_children.back()->DestroyPage();
    m_eventManager.DestroyObjects();
    m_timers.clear();
}

Page* Page::GetOutermostPage()
{
    return m_mother ? m_mother->GetOutermostPage() : this;
}

// Leaving is always recorded at the outermost page, even when a child asks. The first request
// wins: a later Goto or Return there changes nothing.
void Page::Goto(const char* pageName, const char* argument)
{
    if (Page* const outermost = GetOutermostPage(); !outermost->m_leaving)
        outermost->m_leaving = {pageName, argument};
}

void Page::Return(int result)
{
    if (m_leaving)
        return;
    // Only marks the page as leaving, so the calling handler can finish. A child is hidden at once
    // but deleted later, by RemoveReturnedChildren.
    m_leaving = {m_description.next, {}, result};
    if (m_myButton)
        m_myButton->Hide();
}

// Returns null after reporting a ProjectError; other exceptions pass through. The page returned
// may already be leaving if it called Return during Start.
Page* Page::ChildPage(const char* pageName, const char* instanceName, int x, int y, int depth,
                      TransformMatrix* matrix, Project* project, bool takesKeyboard)
{
    const Busy busy(*this);
    project = project ? project : m_project;
    try
    {
        Page* const child =
            Create({m_window, project, this, x, y, static_cast<short>(depth), &project->GetPage(pageName),
                    instanceName, nullptr, this, matrix, nullptr});
        // Destroys the half-started child on any exception, until Dismiss hands it over to
        // m_children.
        ScopeGuard destroy([&] { child->DestroyPage(); });
        if (takesKeyboard)
            child->m_myButton->Activate();
        child->Start();
        destroy.Dismiss();
        return child;
    }
    catch (const ProjectError& error)
    {
        m_window->ReportError(error.what());
        return nullptr;
    }
}

void Page::RemoveReturnedChildren()
{
    for (std::size_t i = 0; i < m_children.size();)
    {
        Page* const child = m_children[i];
        // Destroying a child removes it from m_children, so the index stays put: with A, B, C and
        // A destroyed, B is next at 0. A busy child waits for a later call.
        if (child->IsLeaving() && child->m_started && child->m_busyCount == 0)
            child->DestroyPage();
        else
        {
            child->RemoveReturnedChildren();
            ++i;
        }
    }
}

void Page::ForEachRunningPage(const std::function<void(Page&)>& visit)
{
    const Busy busy(*this);
    if (m_started && !m_ending && !IsLeaving())
        visit(*this);

    // A visit may open and close children.
    for (std::size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->ForEachRunningPage(visit);
}

void Page::DuringRunLoop(DWORD maxWait)
{
    // Keeps this page and its ancestors from being removed while the nested loop runs.
    const Busy busy(*this);
    m_window->Cycle(maxWait);
}

Page::TimerCallback* Page::SetTimer(DWORD milliseconds, TimerMember member, DWORD value, TimerMember second)
{
    // The timer has no owner, so cancelling by object leaves it alone. Both members get the same
    // value, one after the other, and null ones are skipped.
    return StartTimer(nullptr, milliseconds,
                      [=, this]
                      {
                          for (const TimerMember each : {member, second})
                          {
                              if (each)
                                  (this->*each)(value);
                          }
                      });
}

Page::TimerCallback* Page::StartTimer(const void* owner, DWORD milliseconds, std::function<void()> fire)
{
    const ULONGLONG due = GetTickCount64() + milliseconds;
    // Keeps the list sorted by due time. With timers at 100, 200 and 200, one for 150 goes before
    // the first 200, and another for 200 goes last, so equal times fire in the order they were
    // set.
    const auto later =
        std::ranges::find_if(m_timers, [&](const TimerCallback& timer) { return timer.due > due; });
    return &*m_timers.insert(later, {due, owner, std::move(fire)});
}

void Page::CancelTimer(const TimerCallback* timer)
{
    m_timers.remove_if([&](const TimerCallback& each) { return &each == timer; });
}

void Page::CancelTimers(const void* owner)
{
    m_timers.remove_if([&](const TimerCallback& timer) { return timer.owner == owner; });
}

// The count keeps a timer that sets itself again without a delay from holding up the loop.
bool Page::FireDueTimers()
{
    bool fired = false;
    const ULONGLONG now = GetTickCount64();
    for (auto count = m_timers.size();
         count > 0 && !m_timers.empty() && m_timers.front().due <= now && !IsLeaving(); --count)
    {
        // The function is moved out and its entry removed before the call, because it may set or
        // cancel timers itself.
        const std::function<void()> fire = std::move(m_timers.front().fire);
        m_timers.pop_front();
        fire();
        fired = true;
    }
    // Nothing fired, so the first timer lies in the future and the difference is positive: due at
    // 1250 with now at 1000 limits the wait to 250 ms.
    if (!fired && !m_timers.empty() && !IsLeaving())
        SetMaxWait(static_cast<DWORD>(m_timers.front().due - now));
    return fired;
}
