#pragma once

#include "Controls/FlatBorderEdit.h"
#include "foundation/Export.h"
#include "framework/String.h"

#include <windows.h>

#include <array>

class CKWDialog;

// The text field of the library's dialogs. Ctrl+A takes the selection from lower case to title case,
// to upper case and back; a right click opens no menu.
class KW_API CKWEdit : public CFlatBorderEdit
{
public:
    // Indexed by the unsigned value of a Windows-1252 character.
    template <class T>
    using CharacterTable = std::array<T, 256>;

    static const CharacterTable<unsigned char> se_acTolower;
    static const CharacterTable<unsigned char> se_acToupper;
    static const CharacterTable<bool> se_bIsupper;
    static const CharacterTable<bool> se_bIslower;
    static const CharacterTable<bool> se_bIsalpha;
    static const CharacterTable<bool> se_bIsalnum;
    static const CharacterTable<bool> se_bIspunct;

    CKWEdit();
    ~CKWEdit() override;

    // These two keep values for the derived fields of the family's programs.
    void SetContextItems(UINT items, CKWDialog* dialog);
    void SetInsertDescriptorParms(int number, CString text1, CString text2, bool flag);

protected:
    // The library has no descriptors and no texts for the field: the first does nothing, and the
    // second yields the key.
    void InsertDescriptors();
    CString GetLocalized(CString key);

    // Both replace the selection in a way that can be undone.
    void InsertSpecialChar(const char* text);
    void ToggleCase();

    void MapMessages(MessageMap& map) override;

    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnChar(UINT character, UINT repeat, UINT flags);
    void OnRButtonUp(UINT flags, CPoint point);

    UINT m_contextItems = 1;
    bool m_descriptorFlag = true;
    int m_descriptorNumber = 0;
    CString m_descriptorText1;
    CString m_descriptorText2;
    CKWDialog* m_dialog = nullptr;
};
