/*
 * Builds a message box as a page from the parameters packed into its instance name. The
 * constructor chooses the buttons first, because they decide between the normal and the wide form,
 * then lays out the message, whose height sets the size of frame, background and page. SetActive
 * later swaps the top of the frame. Each button callback ends in Answer, which sends the matching
 * event on the parameters' channel and closes the page.
 */
#include "Controls/messagebox/HinweisfensterPage.h"

#include "engine/objects/CommonObjectObject.h"
#include "framework/Application.h"
#include "framework/Window.h"

#include <algorithm>
#include <span>

// What differs between the normal form and the wide one.
struct HinweisfensterPage::Form
{
    int width;
    int gradientWidth;
    int textWidth;
    const char* frame;
    const char* plainTop;
    const char* inactiveTop;
    const char* activeTop;
    const char* tile;
};

namespace
{

constexpr WPARAM kMessageOpensCommand = 1026;
constexpr const char* kButtonFont = "fo_FunctionCondTwoMedium_13";
constexpr const char* kButtonRoles[] = {"ok", "cancel", "no"};
constexpr const char* kSeparators = "\n ";
constexpr int kColourBits = 24;

// The layout, in pixels.
constexpr int kLongestShortCaption = 73;
constexpr int kHeightBesideText = 100;
constexpr int kTopFrameRise = 20;
constexpr CPoint kTextPosition{16, 62};
constexpr COBox kUnarrangedText{.x = 10, .y = 10, .height = 500};
constexpr int kLongestWord = 250;
constexpr int kWordSpacing = 4;
constexpr int kLineHeight = 18;

// Captions count only up to the first empty one among the second and third, so a third without a
// second still gives one button. The first is counted even when it is empty.
int CountButtons(const MessageParameters& parameters)
{
    if (parameters.captions[1].IsEmpty())
        return 1;
    return parameters.captions[2].IsEmpty() ? 2 : 3;
}

} // namespace

PageCallbacks HinweisfensterPage::Callbacks()
{
    return {
        {"SetActive", &HinweisfensterPage::SetActive},
        {"GetContexthelp", &HinweisfensterPage::GetContexthelp},
        {"OkBut", &HinweisfensterPage::OkBut},
        {"CancelBut", &HinweisfensterPage::CancelBut},
        {"NoBut", &HinweisfensterPage::NoBut},
    };
}

// The order matters: ShowButtons sets m_wide, which GetForm reads for every later width, and
// SetText yields the height that the remaining steps need.
HinweisfensterPage::HinweisfensterPage(const PageArguments& arguments)
    : Page(arguments), m_parameters(MessageParameters::FromText(GetArgument()))
{
    auto matrix = std::make_unique<TransformMatrix>(0, 0);
    matrix->SetName("tm_mb_dialogoben");
    TransformMatrix* const top = AddTransformMatrix(std::move(matrix));
    if (const CWnd* const mainWindow = AfxGetMainWnd())
        mainWindow->SendMessageA(WM_COMMAND, kMessageOpensCommand);
    InitWithSubclass();

    ShowButtons();
    const int textHeight = SetText(m_parameters.message, m_parameters.mode);
    // The matrix was added with no offset, as the text height was not yet known. A message 36
    // pixels high moves it to 36 + 20 = 56.
    top->Reinit(0, textHeight + kTopFrameRise, 1);
    ShowFrame();
    ShowBackground(textHeight);

    const int width = GetForm().width;
    // Half the page's size is taken off in both directions. In the normal form with a text height
    // of 36, the position is -156 and -50 - 18 = -68, for a page of 312 by 136.
    if (ChildPageOnButton* const place = GetMyOnButton())
        place->SetPosition(-width / 2, -kHeightBesideText / 2 - textHeight / 2);
    SetSize(width, textHeight + kHeightBesideText);
}

const HinweisfensterPage::Form& HinweisfensterPage::GetForm() const
{
    static constexpr Form kNormal{
        .width = 312,
        .gradientWidth = 266,
        .textWidth = 257,
        .frame = "ob_mb_dialog",
        .plainTop = "ob_mb_dialogoben",
        .inactiveTop = "ob_mb_dialogoben2",
        .activeTop = "ob_mb_dialogoben2_active",
        .tile = "mb_kachel",
    };
    static constexpr Form kWide{
        .width = 448,
        .gradientWidth = 404,
        .textWidth = 395,
        .frame = "ob_mb_dialogwide",
        .plainTop = "ob_mb_dialogobenwide",
        .inactiveTop = "ob_mb_dialogobenwide2",
        .activeTop = "ob_mb_dialogobenwide2_active",
        .tile = "mbb_kachel",
    };
    return m_wide ? kWide : kNormal;
}

// One or two wide buttons fit into the normal form. Three need the wide one.
void HinweisfensterPage::ShowButtons()
{
    const int count = CountButtons(m_parameters);
    const Font* const font = GetProject()->SearchFont(kButtonFont);
    const auto isLong = [&](const CString& caption)
    { return font->GetLength(caption) > kLongestShortCaption; };
    // One long caption makes all the buttons wide, so that the row stays even. Without the font
    // nothing can be measured and the narrow buttons are used.
    const bool wideButtons =
        font && std::ranges::any_of(std::span(m_parameters.captions).first(count), isLong);
    m_wide = wideButtons && count == std::ssize(kButtonRoles);

    for (int i = 0; i < count; ++i)
    {
        // A single button has the same caption object in both widths.
        const CString name = Formatted("_mb_%s%d", kButtonRoles[i], count);
        // The object names are put together from role, count and width: the first of three wide
        // buttons is "bu_mb_ok3wide" and its caption "tx_mb_ok3wide". Objects of these names must
        // exist in the project.
        Button("bu" + name + (wideButtons ? "wide" : ""));
        Text("tx" + name + (wideButtons && count > 1 ? "wide" : ""), m_parameters.captions[i]);
    }
}

// Each call replaces the earlier words. The column width comes from the form, so m_wide must be
// settled before.
int HinweisfensterPage::SetText(const char* text, bool mode)
{
    m_words = std::make_unique<CommonObjectCollection>(GetEventManager());
    m_words->SetLayout(std::make_unique<COLayoutColumnsFixedLineHeight>(
        kUnarrangedText.x, kUnarrangedText.y, GetForm().textWidth, kUnarrangedText.height, kWordSpacing,
        kLineHeight, COLayoutColumns::kAlignLeft));

    // Each turn takes one word and the whole run of separators after it, so rest shrinks every
    // time, even when the text starts with a separator and the word is empty.
    for (CString rest = text; !rest.IsEmpty();)
    {
        const CString word = rest.SpanExcluding(kSeparators);
        const CString gap = rest.Mid(word.GetLength()).SpanIncluding(kSeparators);
        rest = rest.Mid(word.GetLength() + gap.GetLength());

        auto object = std::make_unique<CommonObjectText>(GetEventManager(), "tx_mb_text", "");
        object->SetText(word, kLongestWord, mode);
        // Only the first character of the gap decides. "a\nb" marks "a" as the end of its line,
        // while a space after "a" leaves the break to the layout.
        if (gap.View().starts_with('\n'))
            object->SetAdditionalData(kLineBreakKey, kLineBreakValue, sizeof kLineBreakValue);
        m_words->AddObject(std::move(object));
    }

    m_words->Arrange();
    m_words->SetPos(kTextPosition.x, kTextPosition.y);
    return m_words->GetHeight();
}

void HinweisfensterPage::ShowFrame()
{
    // A box with a title starts with the active top, and SetActive changes it from then on. A box
    // without one has a single plain top.
    const bool hasTitle = !m_parameters.title.IsEmpty();
    Object(hasTitle ? GetForm().activeTop : GetForm().plainTop);
    if (hasTitle)
        Text("tx_mb_headline", m_parameters.title);
    Object(GetForm().frame);
}

void HinweisfensterPage::ShowBackground(int textHeight)
{
    // An empty message has no area to fill, and the pictures below would have a height of 0.
    if (textHeight == 0)
        return;
    if (const Picture* const gradient = GetProject()->Pic("mbb_verlauf", GetScreen()))
    {
        // The gradient is first copied into a picture of the same size with 24 bits and no mask,
        // so that source and target of the scaling have the same format. It is then stretched to
        // the height of the text.
        PDibPicture opaque(kColourBits, gradient->GetXSize(), gradient->GetYSize(), /*withMask=*/false);
        gradient->Blit(opaque);
        m_gradient = std::make_unique<PDibPicture>(kColourBits, GetForm().gradientWidth, textHeight, false);
        PicQuickScale::Scale(opaque, *m_gradient);
        ShowPicture("ob_mb_verlauf", m_gradient.get());
    }
    if (const Picture* const tile = GetProject()->Pic(GetForm().tile, GetScreen()))
    {
        m_tiles = std::make_unique<TiledPicture>(*tile, tile->GetXSize(), textHeight);
        ShowPicture("ob_mb_kachel", m_tiles.get());
    }
}

// The sequence gets a plain pointer, while m_gradient and m_tiles own the pictures. They must
// therefore live as long as the objects that show them.
void HinweisfensterPage::ShowPicture(const char* objectName, Picture* picture)
{
    if (ActiveObject* const object = Object(objectName))
        object->SetSequence(FixedSequence(picture));
}

// Takes "+" for active and "-" for inactive, and ignores other signs. Without a title there is
// nothing to swap.
void HinweisfensterPage::SetActive(const char* sign)
{
    const bool active = CString(sign) == "+";
    if (m_parameters.title.IsEmpty() || (!active && CString(sign) != "-"))
        return;
    // Both tops are removed, whichever is shown, so a repeated sign does not leave two of them on
    // top of each other.
    KillObject(GetForm().inactiveTop);
    KillObject(GetForm().activeTop);
    Object(active ? GetForm().activeTop : GetForm().inactiveTop);
}

CString HinweisfensterPage::GetContexthelp(const char* /*argument*/)
{
    return m_parameters.help;
}

void HinweisfensterPage::OkBut(const char* /*argument*/)
{
    Answer(kMessageFirstButton);
}

void HinweisfensterPage::CancelBut(const char* /*argument*/)
{
    Answer(kMessageSecondButton);
}

void HinweisfensterPage::NoBut(const char* /*argument*/)
{
    Answer(kMessageThirdButton);
}

// The event goes out before the page is told to return. The two objects are killed before their
// pictures are released, since they were given plain pointers to them.
void HinweisfensterPage::Answer(MessagePageEvent event)
{
    const COId dispatcher = CommonObjectEventManager::staticGetDispatcher(m_parameters.channel);
    CommonObjectEventManager::staticSendEvent(0, dispatcher, event, nullptr, 0, 0);
    Return(0);
    KillObject("ob_mb_verlauf");
    KillObject("ob_mb_kachel");
    m_gradient.reset();
    m_tiles.reset();
}
