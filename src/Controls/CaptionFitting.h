#pragma once

#include "framework/String.h"

#include <functional>

// Shortens a button's caption from its end, with "...", until its measured width is at most the given
// one. When not even one character fits, the result is the first character and five dots.
CString FitCaption(const CString& caption, int width, const std::function<int(const CString&)>& measure);
