#pragma once

#include "engine/description/DynaPage.h"

class Project;

// Reads a page file. The pictures and fonts that it declares go to the project. Throws ProjectError.
DynaPage ReadPageFile(Project& project, const char* name, const CString& path);

// Where one of the matrices that every page has lies: "$LB" at its bottom-left corner, "$CC" in its
// middle, and so on with L, C, R and B, C, T. Nothing for any other name.
std::optional<CPoint> AnchorOf(const CString& name, CSize pageSize);
