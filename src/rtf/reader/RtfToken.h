#pragma once

#include <string>

enum RtfClass : int
{
    kRtfNoToken = -1,
    kRtfUnknown,
    kRtfGroup,
    kRtfText,
    kRtfControl,
    kRtfEnd,
    kRtfClassCount
};

// The major numbers of a group token.
constexpr int kRtfBeginGroup = 0;
constexpr int kRtfEndGroup = 1;

// The major numbers of a control token.
enum RtfKeywordGroup : int
{
    kRtfVersion,
    kRtfDefaultFont,
    kRtfCharacterSet,
    kRtfDestination,
    kRtfFontFamily,
    kRtfColourName,
    kRtfSpecialCharacter,
    kRtfStyleAttribute,
    kRtfDocumentAttribute,
    kRtfSectionAttribute,
    kRtfTableAttribute,
    kRtfParagraphAttribute,
    kRtfCharacterAttribute,
    kRtfPictureAttribute,
    kRtfGraphicAttribute,
    kRtfFieldAttribute,
    kRtfContentsAttribute,
    kRtfPositionAttribute,
    kRtfFontAttribute,
    kRtfNumberingText,
};

constexpr int kRtfDestinationCount = 38;
constexpr int kRtfNoParameter = -1000000;

struct RtfToken
{
    int tokenClass = kRtfNoToken;

    // Of a text token the character code; of a control the keyword's group and its number there.
    int major = 0;
    int minor = 0;

    int parameter = kRtfNoParameter;

    // The characters as they were read.
    std::string text;
};
