#pragma once

#include <string>
#include <string_view>

// A Rich Text Format document that shows a plain text of that code page in the page's face, each of
// its lines a paragraph.
std::string RtfOfPlainText(std::string_view text, int codePage);
