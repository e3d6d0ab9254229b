#include "engine/description/PageReader.h"

#include "engine/Project.h"
#include "engine/description/ProjectText.h"
#include "engine/description/Statement.h"

#include <array>

namespace
{

template <class T>
struct Word
{
    const char* text;
    T meaning;
};

using Verb = DynaSeq::Verb;
constexpr Word<Verb> kVerbs[] = {
    {"call", Verb::Call}, {"goto", Verb::Goto},   {"return", Verb::Return}, {"show", Verb::Show},
    {"node", Verb::Node}, {"sound", Verb::Sound}, {"close", Verb::Close},   {"minimize", Verb::Minimize}};

constexpr Word<ButtonEvent> kEvents[] = {{"oninit", ButtonEvent::Init},
                                         {"onkill", ButtonEvent::Kill},
                                         {"onin", ButtonEvent::In},
                                         {"onout", ButtonEvent::Out},
                                         {"ondown", ButtonEvent::Down},
                                         {"onup", ButtonEvent::Up},
                                         {"onclick", ButtonEvent::Click},
                                         {"ondoubleclick", ButtonEvent::DoubleClick},
                                         {"oncancelclick", ButtonEvent::CancelClick},
                                         {"onrightdown", ButtonEvent::RDown},
                                         {"onrightclick", ButtonEvent::RClick},
                                         {"onbegindrag", ButtonEvent::BeginDrag},
                                         {"ondrag", ButtonEvent::Drag},
                                         {"oncanceldrag", ButtonEvent::CancelDrag},
                                         {"onfocus", ButtonEvent::Focus},
                                         {"onblur", ButtonEvent::Blur},
                                         {"onchange", ButtonEvent::Change}};

constexpr Word<UINT> kKeys[] = {{"Up", VK_UP},
                                {"Down", VK_DOWN},
                                {"Left", VK_LEFT},
                                {"Right", VK_RIGHT},
                                {"PageUp", VK_PRIOR},
                                {"PageDown", VK_NEXT},
                                {"Home", VK_HOME},
                                {"End", VK_END},
                                {"Enter", VK_RETURN},
                                {"Escape", VK_ESCAPE},
                                {"Space", VK_SPACE},
                                {"Backspace", VK_BACK},
                                {"Delete", VK_DELETE},
                                {"F1", VK_F1},
                                {"F5", VK_F5},
                                {"WheelUp", KeyInput::kWheelUp},
                                {"WheelDown", KeyInput::kWheelDown}};

constexpr Word<CString DynaButton::Faces::*> kFaces[] = {{"picture", &DynaButton::Faces::normal},
                                                         {"hover", &DynaButton::Faces::hover},
                                                         {"pressed", &DynaButton::Faces::pressed},
                                                         {"disabled", &DynaButton::Faces::disabled},
                                                         {"focused", &DynaButton::Faces::focus}};

constexpr std::array kOccasions = {"init", "close", "activate", "deactivate"};

template <class T, std::size_t N>
T LookUp(const Word<T> (&words)[N], const CString& text, const Statement& statement, const char* problem)
{
    const auto found = std::ranges::find_if(words, [&](const Word<T>& word) { return text == word.text; });
    if (found == std::end(words))
        statement.Fail(problem, text);
    return found->meaning;
}

// Takes the first word off a text.
CString TakeWord(CString& text)
{
    const CString word = text.SpanExcluding(" ");
    text = Trimmed(text.Mid(word.GetLength()));
    return word;
}

KeyInput ReadKey(const Statement& statement)
{
    std::vector<CString> parts = Split(statement.Name(), '+');
    const CString name = parts.back();
    KeyInput key;
    key.shift = std::erase(parts, "Shift");
    key.control = std::erase(parts, "Ctrl");
    key.alt = std::erase(parts, "Alt");
    if (parts.size() != 1)
        statement.Fail("unknown key", statement.Name());
    key.code = name.GetLength() == 1 ? LOBYTE(VkKeyScanA(name.GetAt(0)))
                                     : LookUp(kKeys, name, statement, "unknown key");
    return key;
}

std::optional<COLORREF> ReadColour(Statement& statement, const char* key)
{
    const std::optional<Pixel> pixel = statement.Colour(key);
    return pixel ? std::optional(pixel->Colour()) : std::nullopt;
}

class PageReader
{
public:
    PageReader(Project& project, DynaPage& page) : m_project(project), m_page(page) {}

    void Read(Statement& statement)
    {
        static constexpr Word<void (PageReader::*)(Statement&)> kKinds[] = {
            {"page", &PageReader::ReadPage},     {"matrix", &PageReader::ReadMatrix},
            {"object", &PageReader::ReadObject}, {"text", &PageReader::ReadText},
            {"button", &PageReader::ReadButton}, {"edit", &PageReader::ReadEdit},
            {"on", &PageReader::ReadOccasion},   {"key", &PageReader::ReadKeySequence}};
        if (!m_project.Declare(statement))
            (this->*LookUp(kKinds, statement.Kind(), statement, "unknown statement"))(statement);
        statement.CheckAllUsed();
    }

    // Sequences may name objects that are described after them.
    void CheckNamedObjects() const
    {
        for (const auto& [place, name] : m_namedObjects)
        {
            if (!IsDescribed(name))
                throw ProjectError(place, "unknown object \"" + name + "\"");
        }
    }

private:
    bool IsDescribed(const CString& name) const
    {
        return m_page.objects.contains(name) || m_page.texts.contains(name) ||
               m_page.buttons.contains(name) || m_page.edits.contains(name);
    }

    void ReadPage(Statement& statement)
    {
        m_page.place = statement.Place();
        m_page.className = statement.Text("class");
        m_page.size = statement.Size("size");
        m_page.next = statement.Text("next");
        m_page.help = ReadString(statement, "help");
    }

    void ReadMatrix(Statement& statement)
    {
        const DynaGroup group{ReadMatrixName(statement, "parent"), statement.Point("at")};
        if (!m_page.groups.emplace(statement.Name(), group).second)
            statement.Fail("there is already a matrix", statement.Name());
    }

    void ReadObject(Statement& statement)
    {
        DynaObject object;
        ReadPlacement(statement, object);
        object.picture = CheckPicture(statement, statement.Text("picture"));
        m_page.objects[object.name] = object;
    }

    void ReadText(Statement& statement)
    {
        DynaText text;
        ReadLettering(statement, text, TextObjectNS::Left, TextObjectNS::Top);
        m_page.texts[text.name] = text;
    }

    void ReadButton(Statement& statement)
    {
        DynaButton_Scripted button;
        ReadControl(statement, button);
        button.label = statement.Text("label");
        button.isDefault = statement.Flag("default");
        button.isCancel = statement.Flag("cancel");
        button.cursor = std::array{IDC_ARROW, IDC_HAND,
                                   IDC_SIZENWSE}[statement.Choice("cursor", {"arrow", "hand", "size"}, 0)];
        const CPoint repeat = statement.Point("repeat");
        button.repeat = {short(repeat.x), short(repeat.y)};
        button.dragGroup = ReadMatrixName(statement, "drag");
        const CPoint x = statement.Point("dragx");
        const CPoint y = statement.Point("dragy");
        button.dragLimits = {int(x.x), int(y.x), int(x.y), int(y.y)};
        m_page.buttons[button.name] = button;
    }

    void ReadEdit(Statement& statement)
    {
        DynaEdit edit;
        ReadControl(statement, edit);
        edit.maxChars = statement.Number("maxchars");
        edit.selectionColour = ReadColour(statement, "selectioncolor").value_or(edit.selectionColour);
        edit.nextField = SimpString(statement.Text("next"));
        edit.previousField = SimpString(statement.Text("previous"));
        m_page.edits[edit.name] = edit;
    }

    void ReadOccasion(Statement& statement)
    {
        if (std::find(kOccasions.begin(), kOccasions.end(), statement.Name()) == kOccasions.end())
            statement.Fail("unknown occasion", statement.Name());
        m_page.sequences[statement.Name()] = ReadSequence(statement, "do");
    }

    void ReadKeySequence(Statement& statement)
    {
        m_page.keys.push_back({ReadKey(statement), ReadSequence(statement, "do")});
    }

    void ReadPlacement(Statement& statement, DynaObject& object)
    {
        if (IsDescribed(statement.Name()))
            statement.Fail("there is already an object", statement.Name());
        object.place = statement.Place();
        object.name = statement.Name();
        object.order = ++m_count;
        object.position = statement.Point("at");
        object.size = statement.Size("size");
        object.zOrder = static_cast<short>(statement.Number("z"));
        object.matrix = ReadMatrixName(statement, "matrix");
        object.onDemand = statement.Flag("ondemand");
    }

    void ReadLettering(Statement& statement, DynaText& text, int alignment, int verticalAlignment)
    {
        ReadPlacement(statement, text);
        text.text = ReadString(statement, "text");
        if (statement.Has("font") && !(text.style.font = m_project.SearchFont(statement.Text("font"))))
            statement.Fail("unknown font", statement.Text("font"));
        text.style.colour = ReadColour(statement, "color");
        text.style.alignment =
            TextObjectNS::Alignment(statement.Choice("align", {"left", "center", "right"}, alignment));
        text.style.verticalAlignment = TextObjectNS::VerticalAlignment(
            statement.Choice("valign", {"top", "middle", "bottom"}, verticalAlignment));
        text.style.wrap = statement.Flag("wrap");
    }

    void ReadControl(Statement& statement, DynaButton& button)
    {
        button.checkBox = statement.Flag("check");
        ReadLettering(statement, button, button.checkBox ? TextObjectNS::Left : TextObjectNS::Centre,
                      TextObjectNS::Middle);
        ReadFaces(statement, button);
        button.padding = statement.Edges("padding");
        button.disabledColour = ReadColour(statement, "disabledcolor").value_or(button.disabledColour);
        button.inactive = statement.Flag("inactive");
        button.tabStop = !statement.Flag("notab");
        button.focusFirst = statement.Flag("focus");
        for (const auto& [key, event] : kEvents)
        {
            if (statement.Has(key))
                button.sequences[event] = ReadSequence(statement, key);
        }
    }

    // Each face lists one picture for each state set; a single one serves all.
    void ReadFaces(Statement& statement, DynaButton& button)
    {
        button.faces.resize(Split(statement.Text("picture"), ',').size());
        for (const auto& [key, face] : kFaces)
        {
            const std::vector<CString> names = Split(statement.Text(key), ',');
            for (std::size_t set = 0; set < button.faces.size(); ++set)
            {
                if (names.size() == 1 || set < names.size())
                    button.faces[set].*face = CheckPicture(statement, names[names.size() == 1 ? 0 : set]);
            }
        }
    }

    CString CheckPicture(const Statement& statement, const CString& name)
    {
        if (!name.IsEmpty() && !m_project.KnowsPicture(name))
            statement.Fail("unknown picture", name);
        return name;
    }

    CString ReadMatrixName(Statement& statement, const char* key)
    {
        const CString name = statement.Text(key);
        if (!name.IsEmpty() && !m_page.groups.contains(name) && !AnchorOf(name, CSize()))
            statement.Fail("unknown matrix", name);
        return name;
    }

    SimpString ReadString(Statement& statement, const char* key)
    {
        const CString text = statement.Text(key);
        if (text.View().starts_with('@'))
            m_page.callbacks.push_back({statement.Place(), text.Mid(1).SpanExcluding(" "), true});
        return SimpString(text);
    }

    DynaSeq ReadSequence(Statement& statement, const char* key)
    {
        DynaSeq sequence{statement.Place(), {}};
        for (CString rest : Split(statement.Text(key), ';'))
        {
            if (rest.IsEmpty())
                continue;
            const Verb verb = LookUp(kVerbs, TakeWord(rest), statement, "unknown step");
            const CString name = TakeWord(rest);
            if (verb == Verb::Call)
                m_page.callbacks.push_back({statement.Place(), name, false});
            else if (verb == Verb::Show)
                m_namedObjects.emplace_back(statement.Place(), name);
            else if (verb == Verb::Goto && !m_project.HasPage(name))
                statement.Fail("unknown page", name);
            sequence.steps.push_back({verb, name, rest});
        }
        return sequence;
    }

    Project& m_project;
    DynaPage& m_page;
    int m_count = 0;
    std::vector<std::pair<SourcePlace, CString>> m_namedObjects;
};

} // namespace

std::optional<CPoint> AnchorOf(const CString& name, CSize pageSize)
{
    if (name.GetLength() != 3 || name.GetAt(0) != '$')
        return std::nullopt;
    const int column = CString("LCR").Find(name.GetAt(1));
    const int row = CString("BCT").Find(name.GetAt(2));
    if (column < 0 || row < 0)
        return std::nullopt;
    return CPoint(pageSize.cx * column / 2, pageSize.cy * row / 2);
}

DynaPage ReadPageFile(Project& project, const char* name, const CString& path)
{
    DynaPage page(name);
    page.place = {path};
    PageReader reader(project, page);
    for (Statement& statement : Statement::ReadFile(path))
        reader.Read(statement);
    reader.CheckNamedObjects();
    return page;
}
