#pragma once

#include "skin/Edit.h"

// An edit field with a flat two-tone frame in place of the sunken one.
class CFlatBorderEdit : public CExtEdit
{
protected:
    void MapMessages(MessageMap& map) override;

private:
    void OnNcPaint();
};
