#pragma once

#include "engine/ProjectError.h"
#include "engine/Rect2.h"
#include "engine/SimpString.h"
#include "engine/scene/TextStyle.h"

#include <vector>

// What a page file says. The descriptions belong to the project and never change; a page makes its
// live objects from them.

// Steps that run one after the other when something happens.
struct DynaSeq
{
    enum class Verb
    {
        Call,
        Goto,
        Return,
        Show,
        Node,
        Sound,
        Close,
        Minimize,
    };

    struct Step
    {
        Verb verb;
        CString name;
        CString argument;
    };

    SourcePlace place;
    std::vector<Step> steps;
};

struct DynaObject
{
    virtual ~DynaObject() = default;

    SourcePlace place;
    CString name;
    // The position in the page file, which is also the tab order.
    int order = 0;
    CPoint position;
    CSize size;
    short zOrder = 0;
    CString matrix;
    CString picture;
    // Brought onto the page by its code, not at the start.
    bool onDemand = false;
};

struct DynaText : DynaObject
{
    SimpString text;
    TextStyle style;
};

// A transform matrix.
struct DynaGroup
{
    CString parent;
    CPoint position;
};
