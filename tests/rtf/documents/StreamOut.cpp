// Writes the agreement as WordPad saves it: fills a RichEdit control with the formatted text and
// streams it out as Rich Text Format. Not part of the library or its tests; see README.md beside it.
//
//     i686-w64-mingw32-g++ -O2 -municode -static -o StreamOut.exe StreamOut.cpp
//     wine StreamOut.exe richedit.rtf      (under a display: the control needs a window)
//     wine StreamOut.exe richedit-russian.rtf russian
//     wine StreamOut.exe richedit-calibri.rtf calibri

#include <windows.h>

#include <richedit.h>

#include <cstdio>

namespace
{

HWND g_edit;

// The character set of the text that follows.
BYTE g_charSet = ANSI_CHARSET;

// The faces of the running text and of the headings.
const wchar_t* g_textFace = L"Times New Roman";
const wchar_t* g_headingFace = L"Arial";

void SetCharacters(DWORD effects, int twips, const wchar_t* face)
{
    CHARFORMAT2W format{};
    format.cbSize = sizeof(format);
    format.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_SIZE | CFM_FACE |
                    (g_charSet == ANSI_CHARSET ? 0 : CFM_CHARSET);
    format.dwEffects = effects;
    format.yHeight = twips;
    format.bCharSet = g_charSet;
    lstrcpyW(format.szFaceName, face);
    SendMessageW(g_edit, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
}

void SetParagraph(bool bullet)
{
    PARAFORMAT2 format{};
    format.cbSize = sizeof(format);
    format.dwMask = PFM_NUMBERING | PFM_STARTINDENT | PFM_OFFSET;
    format.wNumbering = bullet ? PFN_BULLET : 0;
    format.dxStartIndent = bullet ? -360 : 0;
    format.dxOffset = bullet ? 360 : 0;
    SendMessageW(g_edit, EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
}

// Appends the text in the given format.
void Add(const wchar_t* text, DWORD effects = 0, int twips = 240, const wchar_t* face = g_textFace)
{
    SendMessageW(g_edit, EM_SETSEL, -1, -1);
    SetCharacters(effects, twips, face);
    SendMessageW(g_edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text));
}

// A break within the paragraph, typed as Shift+Enter.
void LineBreak()
{
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_SHIFT] = 0x80;
    SetKeyboardState(keys);
    SendMessageW(g_edit, WM_KEYDOWN, VK_RETURN, 0);
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
}

void Heading(const wchar_t* text, int twips)
{
    SetParagraph(false);
    Add(text, CFE_BOLD, twips, g_headingFace);
    Add(L"\r");
}

void Item(const wchar_t* text)
{
    SetParagraph(true);
    Add(text);
    Add(L"\r");
}

DWORD CALLBACK Write(DWORD_PTR file, BYTE* bytes, LONG count, LONG* written)
{
    *written = static_cast<LONG>(std::fwrite(bytes, 1, count, reinterpret_cast<FILE*>(file)));
    return 0;
}

void AddEnglish()
{
    Heading(L"Licence agreement", 360);
    SetParagraph(false);
    Add(L"This agreement comes with the sample product. It binds ");
    Add(L"nobody", CFE_BOLD);
    Add(L", it is ");
    Add(L"only a sample", CFE_ITALIC);
    Add(L", and it asks you to ");
    Add(L"read it to the end", CFE_UNDERLINE);
    Add(L".\r");
    Heading(L"What you may do", 320);
    Item(L"Install Kestwyn on every computer that you use yourself.");
    Item(L"Keep copies of it, so that it stays safe.");
    Item(
        L"Show your galleries to whoever you like, at home or at work, on a screen or on paper, as often as "
        L"you wish.");
    Heading(L"Who made it", 320);
    SetParagraph(false);
    Add(L"The pictures are by Zo\u00EB M\u00FCller and Fran\u00E7ois Se\u00F1or of Caf\u00E9 "
        L"\u00C5ngstr\u00F6m, "
        L"for \u20AC0.");
    LineBreak();
    Add(L"Branthe, Postfach 12, Kestwyn");
}

// The beginning of the agreement in Russian, in Cyrillic fonts.
void AddRussian()
{
    g_charSet = RUSSIAN_CHARSET;
    Heading(
        L"\u041B\u0438\u0446\u0435\u043D\u0437\u0438\u043E\u043D\u043D\u043E\u0435 "
        L"\u0441\u043E\u0433\u043B\u0430\u0448\u0435\u043D\u0438\u0435",
        360);
    SetParagraph(false);
    Add(L"\u042D\u0442\u043E \u0441\u043E\u0433\u043B\u0430\u0448\u0435\u043D\u0438\u0435 "
        L"\u043D\u0438\u043A\u043E\u0433\u043E ");
    Add(L"\u043D\u0435 \u0441\u0432\u044F\u0437\u044B\u0432\u0430\u0435\u0442", CFE_BOLD);
    Add(L".");
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const bool russian = argc == 3 && lstrcmpW(argv[2], L"russian") == 0;
    const bool calibri = argc == 3 && lstrcmpW(argv[2], L"calibri") == 0;
    if ((argc != 2 && !russian && !calibri) || !LoadLibraryW(L"riched20.dll"))
        return 2;
    if (calibri)
        g_textFace = g_headingFace = L"Calibri";
    g_edit = CreateWindowExW(0, RICHEDIT_CLASSW, L"", WS_OVERLAPPEDWINDOW | ES_MULTILINE, 0, 0, 600, 400,
                             nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!g_edit)
        return 3;

    if (russian)
        AddRussian();
    else
        AddEnglish();

    FILE* file = _wfopen(argv[1], L"wb");
    if (!file)
        return 4;
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(file), 0, Write};
    SendMessageW(g_edit, EM_STREAMOUT, SF_RTF, reinterpret_cast<LPARAM>(&stream));
    std::fclose(file);
    return stream.dwError == 0 ? 0 : 5;
}
