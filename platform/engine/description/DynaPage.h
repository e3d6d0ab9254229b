#pragma once

#include "engine/description/DynaButton.h"

#include <map>
#include <memory>

template <class Description>
using ByName = std::map<CString, Description>;

// The description of that name, or null.
template <class Description>
const Description* FindByName(const ByName<Description>& descriptions, const char* name)
{
    const auto found = descriptions.find(name);
    return found == descriptions.end() ? nullptr : &found->second;
}

struct DynaKeySequence
{
    KeyInput key;
    DynaSeq sequence;
};

// A callback that a page file names, to be checked against the page's class.
struct CallbackUse
{
    SourcePlace place;
    CString name;
    bool returnsText;
};

// One page file.
struct DynaPage
{
    using Others = std::vector<std::shared_ptr<CObject>>;

    KINORA_INLINE DynaPage() : DynaPage(nullptr) {}
    explicit DynaPage(const char* pageName) : name(pageName) {}

    CString name;
    SourcePlace place;
    // Empty for a page without code.
    CString className;
    CSize size;
    // The page that follows when this one returns; without one the run ends.
    CString next;
    SimpString help;

    ByName<DynaObject> objects;
    ByName<DynaText> texts;
    ByName<DynaButton_Scripted> buttons;
    ByName<DynaEdit> edits;
    ByName<DynaGroup> groups;
    // By occasion: "init", "close", "activate" and "deactivate".
    ByName<DynaSeq> sequences;
    std::vector<DynaKeySequence> keys;
    std::vector<CallbackUse> callbacks;

    // Kinds of description that programs add to a page; page files have no words for them.
    Others values;
    Others dialogs;
    Others radios;
    Others bubbles;
    Others baseObjects;
    Others scrollLists;
    ByName<DynaText> formattedTexts;

    KINORA_INLINE const ByName<DynaObject>& QueryDynamicObjects() const { return objects; }
    KINORA_INLINE const ByName<DynaText>& QueryDynamicTextFields() const { return texts; }
    KINORA_INLINE const ByName<DynaText>& QueryDynamicFormattedTextFields() const { return formattedTexts; }
    KINORA_INLINE const ByName<DynaButton_Scripted>& QueryDynamicButtons() const { return buttons; }
    KINORA_INLINE const ByName<DynaEdit>& QueryDynamicEdits() const { return edits; }
    KINORA_INLINE const ByName<DynaGroup>& QueryDynamicGroups() const { return groups; }
    KINORA_INLINE const ByName<DynaSeq>& QueryDynamicCallbackSequences() const { return sequences; }
    KINORA_INLINE const std::vector<DynaKeySequence>& QueryDynamicKeySequences() const { return keys; }
    KINORA_INLINE const Others& QueryDynamicValues() const { return values; }
    KINORA_INLINE const Others& QueryDynamicDialogs() const { return dialogs; }
    KINORA_INLINE const Others& QueryDynamicRadios() const { return radios; }
    KINORA_INLINE const Others& QueryDynamicBubbles() const { return bubbles; }
    KINORA_INLINE const Others& QueryDynamicBaseObjects() const { return baseObjects; }
    KINORA_INLINE const Others& QueryDynamicScrollLists() const { return scrollLists; }
};
