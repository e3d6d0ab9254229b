#pragma once

#include "Controls/shell/ShellItems.h"
#include "framework/Handle.h"
#include "framework/String.h"

// The icon of a shell item. Its location is cheap and tells equal icons apart; the images cost more and
// are extracted only when they are asked for. The folder and the item must outlive it.
class ShellIcon
{
public:
    ShellIcon(IShellFolder* folder, const ITEMIDLIST* item);

    // The file is empty when the shell names none. It also becomes empty when the images turn out not
    // to come from there.
    const CString& GetFile() const { return m_file; }
    int GetIndex() const { return m_index; }

    // Lets the icon pass for that of a camera.
    void MarkAsCamera();
    bool IsCamera() const;

    // Null when there is none.
    HICON GetSmall();
    HICON GetLarge();

private:
    void Extract();

    IShellFolder* m_folder;
    const ITEMIDLIST* m_item;
    ComPtr<IExtractIconA> m_extractor;
    CString m_location;
    CString m_file;
    int m_index = 0;
    bool m_extracted = false;
    UniqueIcon m_small;
    UniqueIcon m_large;
};
