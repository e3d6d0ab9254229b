/*
 * Turns the name of a control word into two numbers, its group (major) and its place in the group
 * (minor). The rows list keywords under group headings and are flattened at compile time into
 * kTable, which each lookup searches from the front. Words met at run time go through
 * RtfFindKeyword, names written in the code through the consteval functions, and RtfControlId
 * folds either kind into one number for a switch. The order of the rows matters: a keyword belongs
 * to the nearest heading above it, and of two equal names the first wins.
 */
#pragma once

#include "rtf/reader/RtfToken.h"

#include <array>
#include <stdexcept>
#include <string_view>

// A control word or symbol, without its backslash, and the numbers of its token.
struct RtfKeyword
{
    std::string_view name;
    int major = 0;
    int minor = 0;
    // Sum of the bytes of the name, kept so that a search can pass over most rows without
    // comparing strings.
    unsigned hash = 0;
};

namespace rtf_keywords
{

// A keyword with its minor number, or the heading of the group that the next keywords belong to.
struct Row
{
    // Not explicit, so that a row of one braced group, such as {kRtfFontFamily}, converts to a
    // heading. The name stays empty, which is what marks it as one.
    constexpr Row(RtfKeywordGroup group) : number(group) {}
    constexpr Row(std::string_view keyword, int minor) : name(keyword), number(minor) {}

    std::string_view name;
    // The group for a heading, the minor number for a keyword.
    int number;
};

// clang-format off
inline constexpr Row kRows[] = {
    {kRtfVersion},
    {"rtf", -1},
    {kRtfDefaultFont},
    {"deff", -1},
    {kRtfCharacterSet},
    {"mac", 1}, {"ansi", 0}, {"pc", 2}, {"pca", 3},
    {kRtfDestination},
    {"pict", 0}, {"NeXTGraphic", 1}, {"footnote", 2}, {"header", 3}, {"headerl", 4}, {"headerr", 5},
    {"headerf", 6}, {"footer", 7}, {"footerl", 8}, {"footerr", 9}, {"footerf", 10}, {"ftnsep", 11},
    {"ftnsepc", 12}, {"ftncn", 13}, {"info", 14}, {"stylesheet", 15}, {"fonttbl", 16}, {"colortbl", 17},
    {"annotation", 37}, {"atnid", 18}, {"field", 18}, {"fldinst", 19}, {"fldrslt", 20}, {"xe", 21},
    {"bxe", 22}, {"ixe", 23}, {"txe", 24}, {"rxe", 25}, {"tc", 26}, {"bkmkstart", 27}, {"bkmkend", 28},
    {"title", 29}, {"subject", 30}, {"author", 31}, {"operator", 32}, {"keywords", 33}, {"comment", 34},
    {"version", 35}, {"doccomm", 36},
    {kRtfFontFamily},
    {"fnil", 0}, {"froman", 1}, {"fswiss", 2}, {"fmodern", 3}, {"fscript", 4}, {"fdecor", 5}, {"ftech", 6},
    {kRtfColourName},
    {"red", 0}, {"green", 1}, {"blue", 2},
    {kRtfSpecialCharacter},
    {"chpict", 2}, {"chdate", 3}, {"chtime", 4}, {"chpgn", 0}, {"chftn", 1}, {"chatn", 19},
    {"chftnsep", 20}, {"chftnsepc", 21}, {"|", 5}, {"~", 6}, {"-", 7}, {"_", 8}, {"cell", 14}, {"row", 15},
    {"par", 11}, {"\n", 11}, {"\r", 11}, {"sect", 12}, {"page", 9}, {"column", 22}, {"line", 10},
    {"tab", 13}, {"*", 23}, {"vern", 24}, {"creatim", 25}, {"revtim", 26}, {"printim", 27}, {"buptim", 28},
    {"edmins", 29}, {"yr", 30}, {"mo", 31}, {"dy", 32}, {"hr", 33}, {"min", 34}, {"nofpages", 35},
    {"nofwords", 36}, {"nofchars", 37}, {"id", 38}, {"endash", 39}, {"chdpl", 40}, {"chdpa", 41},
    {"sectnum", 42}, {"softpage", 43}, {"softcol", 44}, {"softline", 45}, {"softlheight", 46},
    {"emdash", 47}, {"emspace", 48}, {"enspace", 49}, {"bullet", 50}, {"lquote", 51}, {"rquote", 52},
    {"ldblquote", 53}, {"rdblquote", 54}, {":", 55}, {"'", 56}, {"ltrmark", 57}, {"rtlmark", 58},
    {"zwj", 59}, {"zwnj", 60},
    {kRtfStyleAttribute},
    {"sbasedon", 0}, {"snext", 1}, {"nowidctlpar", 2}, {"widctlpar", 3}, {"adjustright", 4},
    {"adjustleft", 5}, {"lang", 6}, {"cgrid", 7}, {"cs", 8}, {"additive", 9},
    {kRtfDocumentAttribute},
    {"paperw", 0}, {"paperh", 1}, {"margl", 2}, {"margr", 3}, {"margt", 4}, {"margb", 5}, {"facingp", 6},
    {"gutter", 7}, {"deftab", 8}, {"widowctrl", 9}, {"hyphhotz", 10}, {"endnotes", 11}, {"enddoc", 12},
    {"ftnbj", 14}, {"ftntj", 13}, {"ftnstart", 15}, {"ftnrestart", 16}, {"pgnstart", 17}, {"linestart", 18},
    {"landscape", 19}, {"fracwidth", 20}, {"nextfile", 21}, {"template", 22}, {"makeback", 23},
    {"defformat", 24}, {"revisions", 25}, {"margmirror", 26}, {"revprop", 27}, {"revbar", 28},
    {kRtfSectionAttribute},
    {"sectd", 0}, {"sbknone", 1}, {"sbkcol", 2}, {"sbkpage", 3}, {"sbkeven", 4}, {"sbkodd", 5},
    {"pgncont", 7}, {"pgnstarts", 6}, {"pgnrestart", 8}, {"pgndec", 9}, {"pgnucrm", 10}, {"pgnlcrm", 11},
    {"pgnucltr", 12}, {"pgnlcltr", 13}, {"pgnx", 14}, {"pgny", 15}, {"headery", 16}, {"footery", 17},
    {"linemod", 18}, {"linex", 19}, {"linestarts", 20}, {"linerestart", 21}, {"lineppage", 22},
    {"linecont", 23}, {"vertalt", 24}, {"vertal", 25}, {"vertalc", 26}, {"vertalj", 27}, {"cols", 28},
    {"colsx", 29}, {"linebetcol", 30}, {"endnhere", 31}, {"titlepg", 32},
    {kRtfTableAttribute},
    {"clbrdrb", 0}, {"clbrdrt", 1}, {"clbrdrl", 2}, {"clbrdrr", 3}, {"trowd", 4}, {"trql", 5}, {"trqr", 6},
    {"trqc", 7}, {"trgaph", 8}, {"trrh", 9}, {"trleft", 10}, {"cellx", 11}, {"clmgf", 12}, {"clmrg", 13},
    {kRtfParagraphAttribute},
    {"pard", 0}, {"s", 1}, {"ql", 2}, {"qr", 3}, {"qj", 4}, {"qc", 5}, {"fi", 6}, {"li", 7}, {"ri", 8},
    {"sb", 9}, {"sa", 10}, {"sl", 11}, {"intbl", 12}, {"keep", 13}, {"keepn", 14}, {"sbys", 15},
    {"pagebb", 16}, {"noline", 17}, {"tx", 18}, {"tqr", 19}, {"tqc", 20}, {"tqdec", 21}, {"tb", 22},
    {"brdrt", 23}, {"brdrb", 24}, {"brdrl", 25}, {"brdrr", 26}, {"bar", 28}, {"box", 27}, {"brdrbtw", 29},
    {"brdrs", 30}, {"brdrth", 31}, {"brdrsh", 32}, {"brdrdb", 33}, {"brdrdot", 34}, {"brdrhair", 35},
    {"brsp", 36}, {"tldot", 37}, {"tlhyph", 38}, {"tlul", 39}, {"tlth", 40},
    {kRtfCharacterAttribute},
    {"plain", 0}, {"b", 1}, {"i", 2}, {"strike", 3}, {"outl", 4}, {"shad", 5}, {"scaps", 6}, {"caps", 7},
    {"v", 8}, {"f", 9}, {"fs", 10}, {"expnd", 11}, {"ul", 12}, {"ulw", 13}, {"uld", 14}, {"uldb", 15},
    {"ulnone", 16}, {"up", 17}, {"dn", 18}, {"revised", 19}, {"cf", 20}, {"cb", 21}, {"gray", 22},
    {"cgrid", -1}, {"outlinelevel", -1},
    {kRtfPictureAttribute},
    {"macpict", 0}, {"wmetafile", 1}, {"wbitmap", 2}, {"picw", 3}, {"pich", 4}, {"picwgoal", 5},
    {"picwGoal", 5}, {"pichgoal", 6}, {"pichGoal", 6}, {"picscalex", 7}, {"picscaley", 8}, {"picscaled", 9},
    {"piccropt", 10}, {"piccropb", 11}, {"piccropl", 12}, {"piccropr", 13}, {"wbmbitspixel", 14},
    {"wbmplanes", 15}, {"wbmwidthbytes", 16}, {"bin", 17},
    {kRtfGraphicAttribute},
    {"width", 0}, {"height", 1},
    {kRtfFieldAttribute},
    {"flddirty", 0}, {"fldedit", 1}, {"fldlock", 2}, {"fldpriv", 3},
    {kRtfContentsAttribute},
    {"tcf", 0}, {"tcl", 1},
    {kRtfPositionAttribute},
    {"posx", 0}, {"posxc", 1}, {"posxi", 2}, {"posxl", 3}, {"posxo", 4}, {"posxr", 5}, {"posy", 6},
    {"posyil", 7}, {"posyt", 8}, {"posyc", 9}, {"posyb", 10}, {"absw", 11}, {"dxfrtext", 12}, {"pvmrg", 13},
    {"pvpg", 14}, {"phmrg", 15}, {"phpg", 16}, {"phcol", 17},
    {kRtfFontAttribute},
    {"fcharset2", -1},
    {kRtfNumberingText},
    {"pntxtb", 0}, {"pntxta", 1},
};
// clang-format on

constexpr unsigned Hash(std::string_view name)
{
    // Order does not count, so different names can share a sum: "dy" (100 + 121) and "xe" (120 +
    // 101) both give 221. A match of hashes therefore still needs the names compared.
    unsigned sum = 0;
    for (const unsigned char character : name)
        sum += character;
    return sum;
}

// Built during compilation, so it is ready before any code runs, and inline, so all sources that
// include it share one table.
inline constexpr auto kTable = []
{
    // Relies on the groups being numbered from 0 with kRtfNumberingText as the last, and on one
    // heading for each. A new group after it must take its place here.
    constexpr size_t kHeadingCount = kRtfNumberingText + 1;
    std::array<RtfKeyword, std::size(kRows) - kHeadingCount> table;
    size_t count = 0;
    int major = 0;
    for (const Row& row : kRows)
    {
        // A heading takes no place in the table; it only sets the major number for the keywords up
        // to the next heading. Moving a row under another heading thus changes its major number.
        if (row.name.empty())
            major = row.number;
        else
            table[count++] = {row.name, major, row.number, Hash(row.name)};
    }
    return table;
}();
// Changes with each keyword added or removed. It also catches a heading count that is too low,
// which would leave empty entries at the end of the table.
static_assert(kTable.size() == 316);

// The place of the first keyword of that name; the size of the table when there is none.
constexpr size_t IndexOf(std::string_view name)
{
    const unsigned hash = Hash(name);
    size_t index = 0;
    // The cheap hash test comes first, and the bounds test before both, since the index may reach
    // the size. "cgrid" is listed twice, and the search stops at the one among the style
    // attributes, with minor 7.
    while (index < kTable.size() && (kTable[index].hash != hash || kTable[index].name != name))
        ++index;
    return index;
}

} // namespace rtf_keywords

// Null for an unknown word.
inline const RtfKeyword* RtfFindKeyword(std::string_view name)
{
    const size_t index = rtf_keywords::IndexOf(name);
    // The pointer leads into the constant table, so it stays valid for the whole run and nobody
    // frees it.
    return index < rtf_keywords::kTable.size() ? &rtf_keywords::kTable[index] : nullptr;
}

// A keyword that the code names; a misspelt one does not compile.
consteval RtfKeyword RtfKeywordOf(std::string_view name)
{
    // For an unknown name the index equals the size and at() throws, which a constant expression
    // may not do; that is what stops the compilation.
    return rtf_keywords::kTable.at(rtf_keywords::IndexOf(name));
}

// One number for a control's major and minor, so that a switch can name keywords:
//
//     switch (RtfControlId(token.major, token.minor)) { case RtfControlId("par"): ...
constexpr int RtfControlId(int major, int minor)
{
    // Must exceed the span of the minor numbers, which run from -1 to 60 in the table, so that
    // groups do not overlap. A minor of -1 gives the last number of the group before, 255 there,
    // which no keyword uses.
    constexpr int kMinorsPerGroup = 256;
    return major * kMinorsPerGroup + minor;
}

// Being consteval, it can serve as a case label. Names with the same major and minor, such as
// "par" and "\n" (both minor 11) or "picwgoal" and "picwGoal", give the same number: one label
// covers them all, and two in one switch do not compile.
consteval int RtfControlId(std::string_view name)
{
    return RtfControlId(RtfKeywordOf(name).major, RtfKeywordOf(name).minor);
}
