// How the engine calls a page's code: by name from a sequence, or through a bound member.

#include "engine/Page.h"

#include <mmsystem.h>

#include <cstdlib>

namespace
{

// Searches the list that the member pointer selects, so a plain and a text callback may share a
// name. A page without a class record has no callbacks. A name that is not found throws
// ProjectError with the place of the page's description, so the callers can use the result without
// a test.
const PageCallbackEntry& FindCallback(const Page& page, PageCallbackEntry* PageClassRecord::*list,
                                      const char* name)
{
    const PageClassRecord* const record = page.GetClassRecord();
    const PageCallbackEntry* const entry = record ? FindInChain(record->*list, name) : nullptr;
    if (!entry)
        throw ProjectError(page.GetDescription().place, Formatted("unknown callback \"%s\"", name));
    return *entry;
}

} // namespace

void Page::CallCallback(const char* name, const char* argument)
{
    // Held until the callback returns or throws, and already during the lookup.
    const Busy busy(*this);
    (this->*FindCallback(*this, &PageClassRecord::plainCallbacks, name).plain)(argument);
}

CString Page::CallTextCallback(const char* name, const char* argument)
{
    const Busy busy(*this);
    // In this expression .text binds before ->*, so the member pointer is taken from the entry and
    // then called on this page.
    return (this->*FindCallback(*this, &PageClassRecord::textCallbacks, name).text)(argument);
}

// The result tells whether the page describes such a sequence and not whether it ran: while the
// page is ending, Run returns at once and this is still true.
bool Page::RunOccasion(const char* occasion)
{
    const DynaSeq* const sequence = FindByName(m_description.sequences, occasion);
    if (sequence)
        Run(*sequence);
    return sequence != nullptr;
}

void Page::Run(const DynaSeq& sequence)
{
    if (m_ending)
        return;
    const Busy busy(*this);
    for (const DynaSeq::Step& step : sequence.steps)
    {
        RunStep(step);
        // Observers hear of a step after it has been carried out. The loop goes over a copy
        // because a handler may add observers and so move the elements of the list; one added by a
        // handler is first asked at the next step, while one added by the step itself is in the
        // copy already.
        for (const StepObserver& observer : std::vector(m_stepObservers))
        {
            if (observer.verb == step.verb && observer.name == step.name)
                observer.notify(step);
        }
    }
}

// Carries out one step. What name and argument mean depends on the verb: for Call they are the
// callback and its argument, for Return the name is a number in text, and for Sound it is a file
// name without folder or extension.
void Page::RunStep(const DynaSeq::Step& step)
{
    using enum DynaSeq::Verb;
    switch (step.verb)
    {
    case Call:
        return CallCallback(step.name, step.argument);
    case Goto:
        return this->Goto(step.name, step.argument);
    case Return:
        // atoi gives 0 for a name that does not start with a number.
        return this->Return(std::atoi(step.name));
    case Show:
        return Bring(step.name)->Unhide();
    // Does nothing itself; such a step exists for the observers that Run notifies afterwards.
    case Node:
        return;
    case Sound:
        // SND_ASYNC lets the sequence go on while the sound plays, and SND_NODEFAULT keeps Windows
        // silent instead of playing its default sound when the file is missing.
        PlaySoundA(m_project->GetFolder() + "Sounds\\" + step.name + ".wav", nullptr,
                   SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
        return;
    case Close:
        // Posted, not sent, so the remaining steps run before the window handles the message.
        PostMessageA(GetHWnd(), WM_CLOSE, 0, 0);
        return;
    case Minimize:
        ShowWindow(GetHWnd(), SW_MINIMIZE);
        return;
    }
}

// Makes a button from loose arguments and binds a page member to each event. A null member leaves
// its event unbound, and all the bound ones receive the same data pointer, which has to stay valid
// as long as the button can raise events.
OnButton* Page::SetOnButton(int x, int y, short zOrder, ActiveObject* anchor, const char* name1,
                            Picture* picture1, const char* name2, Picture* picture2, const char* name3,
                            Picture* picture3, const char* name4, Picture* picture4, const char* name5,
                            Picture* picture5, const char* name6, Picture* picture6, const char* name7,
                            Picture* picture7, void* data, DataMember click, DataMember doubleClick,
                            DataMember rightClick, DataMember rightDoubleClick, DataMember down,
                            DataMember rightDown, DataMember in, DataMember out, DataMember cancelClick,
                            DataMember cancelRightClick, DataMember kill, bool enabled)
{
    // A picture wins over a name; the name is looked up only if there is no picture. With neither,
    // the reference is made from a null picture.
    const auto face = [&](const char* name, Picture* picture)
    { return picture || !name ? PictureRef(picture) : PictureRef(*m_project, name); };
    OnButton* const button = Add<OnButton>();
    // The fifth face is used twice, in the first list and as the focus look.
    button->SetFaces({{face(name1, picture1), face(name2, picture2), face(name3, picture3),
                       face(name4, picture4), face(name5, picture5)},
                      {.normal = face(name6, picture6),
                       .pressed = face(name7, picture7),
                       .focus = face(name5, picture5)}});
    button->SetPosition(x, y);
    button->SetZOrder(zOrder);
    button->SetTransformMatrix(anchor ? anchor->GetTransformMatrix() : nullptr);
    button->SetState(enabled ? OnButton::kNormal : OnButton::kDisabled);
    // Turns the end of the object into a button event, so that the kill member can be bound in the
    // table below like the others.
    button->ObserveKill([button] { button->Raise(ButtonEvent::Kill); });

    using enum ButtonEvent;
    const std::pair<ButtonEvent, DataMember> members[] = {{Click, click},
                                                          {DoubleClick, doubleClick},
                                                          {RClick, rightClick},
                                                          {RDoubleClick, rightDoubleClick},
                                                          {Down, down},
                                                          {RDown, rightDown},
                                                          {In, in},
                                                          {Out, out},
                                                          {CancelClick, cancelClick},
                                                          {CancelRClick, cancelRightClick},
                                                          {Kill, kill}};
    for (const auto& [event, member] : members)
    {
        // m_ending is tested when the event arrives, so no member runs while the page is ending,
        // the kill member included.
        if (member)
            button->On(event, [this, member, data] { m_ending ? void() : (this->*member)(data); });
    }
    return button;
}

namespace
{

// Makes a handler that does nothing once its binding is cancelled.
template <class Handler>
auto WhileActive(Page& page, const CallBackSerializer& binding, Handler handler)
{
    // The page and the binding are captured by reference, so both must stay where they are for as
    // long as the handler can be called. For the binding this means that m_bindings must not move
    // its elements when it grows.
    return [&page, &binding, handler](const auto&... arguments)
    {
        const Page::Busy busy(page);
        // Asked at every call, so a cancelled binding falls silent although its observer stays
        // registered.
        if (binding.IsActive())
            handler(arguments...);
    };
}

} // namespace

CallBackSerializer* Page::SetKillCallback(void (Page::*member)(ActiveObject*, bool, ObjectMap::iterator),
                                          ActiveObject* object)
{
    CallBackSerializer& binding = m_bindings.emplace_back();
    object->ObserveKill(WhileActive(*this, binding,
                                    [=, this]
                                    {
                                        // The name is looked up at the time of the kill, not when
                                        // the callback is set. If the flag passed on is false, the
                                        // iterator is end() and the member must not dereference
                                        // it.
                                        const auto entry = m_namedObjects.find(object->GetName());
                                        (this->*member)(object, entry != m_namedObjects.end(), entry);
                                    }));
    return &binding;
}

CallBackSerializer* Page::SetPosCallback(void (Page::*member)(ActiveObject*, int, int), ActiveObject* object)
{
    // The member gets the position that the object has when the move is reported, read anew each
    // time.
    CallBackSerializer& binding = m_bindings.emplace_back();
    object->ObserveMoves(WhileActive(
        *this, binding,
        [=, this] { (this->*member)(object, object->GetPosition().x, object->GetPosition().y); }));
    return &binding;
}

CallBackSerializer* Page::SetNodeCallback(void (Page::*member)(short), const char* node)
{
    CallBackSerializer& binding = m_bindings.emplace_back();
    // The node's argument reaches the member as a number: "12" gives 12, and a text without a
    // leading number gives 0. The cast to short keeps only the low 16 bits, so "70000" arrives as
    // 4464.
    const auto notify = [=, this](const DynaSeq::Step& step)
    { (this->*member)(static_cast<short>(std::atoi(step.argument))); };
    m_stepObservers.push_back({DynaSeq::Verb::Node, node, WhileActive(*this, binding, notify)});
    return &binding;
}

CallBackSerializer* Page::SetNodeCallback(DataMember member, const char* node, void* data)
{
    CallBackSerializer& binding = m_bindings.emplace_back();
    // Here the step's argument is ignored, and the member gets the data given at registration.
    const auto notify = [=, this](const DynaSeq::Step&) { (this->*member)(data); };
    m_stepObservers.push_back({DynaSeq::Verb::Node, node, WhileActive(*this, binding, notify)});
    return &binding;
}

TransMatChangedCallBackSerializer* Page::SetTransMatChangedCallback(void (Page::*member)(TransformMatrix*,
                                                                                         void*),
                                                                    TransformMatrix* matrix, void* data)
{
    CallBackSerializer& binding = m_bindings.emplace_back();
    // The matrix is passed back to the member, so one member can serve several matrices.
    matrix->Observe(WhileActive(*this, binding, [=, this] { (this->*member)(matrix, data); }));
    return &binding;
}

CallBackSerializer* Page::SetSoundCallback(DataMember started, DataMember later, const char* sound,
                                           int milliseconds, void* data)
{
    CallBackSerializer& binding = m_bindings.emplace_back();
    // The binding is captured by reference, because a plain [=] would copy it and the timer's
    // handler would not see a later cancellation.
    const auto notify = [=, this, &binding](const DynaSeq::Step&)
    {
        // The timer starts before the first member is called, so the delay does not include the
        // time that member takes. Its handler tests the binding again, so cancelling during the
        // delay also stops the later call.
        if (later)
            StartTimer(nullptr, milliseconds,
                       WhileActive(*this, binding, [=, this] { (this->*later)(data); }));
        if (started)
            (this->*started)(data);
    };
    // Tied to the Sound step in a sequence and not to the playback, so it is also notified when
    // the file is missing.
    m_stepObservers.push_back({DynaSeq::Verb::Sound, sound, WhileActive(*this, binding, notify)});
    return &binding;
}
