#pragma once

#include "framework/Geometry.h"
#include "framework/Inline.h"

// Classes of the engine that only the family's programs use. The library passes on their inline
// members, and they hold what those members need.

// A path that follows the mouse at a distance.
struct MouseIPath
{
    KINORA_INLINE MouseIPath() : MouseIPath(0, 0) {}
    MouseIPath(int dx, int dy) : offset(dx, dy) {}

    CSize offset;
};

struct MousePathWithPosDispl : MouseIPath
{
    KINORA_INLINE MousePathWithPosDispl() : MousePathWithPosDispl(0, 0, 0) {}
    MousePathWithPosDispl(int dx, int dy, int shift) : MouseIPath(dx, dy), displacement(shift) {}

    int displacement;
};

struct DynaDialog
{
    KINORA_INLINE DynaDialog() : DynaDialog(0) {}
    explicit DynaDialog(int position) : order(position) {}

    int order;
};

// A text with paragraphs and attributes that the user edits.
class FormattedText
{
public:
    // A paragraph.
    struct Absatz
    {
        KINORA_INLINE Absatz() : Absatz(0, 0) {}
        Absatz(int first, int count) : start(first), length(count) {}

        int start;
        int length;
    };

    struct TextAttribute
    {
        KINORA_INLINE TextAttribute() : TextAttribute(1) {}
        explicit TextAttribute(int attributeKind) : kind(attributeKind) {}

        int kind;
    };

    virtual ~FormattedText() = default;

    KINORA_INLINE virtual void InhibitNotifyMarkerChanged() { m_notifyMarkerChanged = 0; }
    KINORA_INLINE virtual void ResetInhibitNotifyMarkerChanged() { m_notifyMarkerChanged = 1; }
    KINORA_INLINE void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    KINORA_INLINE bool GetReadOnly() const { return m_readOnly; }

protected:
    int m_notifyMarkerChanged = 1;

private:
    bool m_readOnly = false;
};
