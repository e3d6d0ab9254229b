#pragma once

#include "framework/Handle.h"
#include "framework/String.h"

#include <windows.h>

#include <optional>

// One section of the registry key through which the wizard's pages hand their choices to the copying
// page, even across a restart of Windows. A section that did not open reads as empty and takes no
// writes.
class SetupKey
{
public:
    static constexpr const char* kProgram = "Program"; // The folders.
    static constexpr const char* kContrib = "Contrib"; // The system components to install.
    static constexpr const char* kExtra = "Extra";     // The optional contents.
    static constexpr const char* kRestart = "Restart"; // See RestartState.h.

    // The values of a flag.
    static constexpr DWORD kNotChosen = 0;
    static constexpr DWORD kChosen = 1;
    static constexpr DWORD kDone = 2;

    static SetupKey Open(const char* section);
    static SetupKey Create(const char* section);

    explicit operator bool() const { return static_cast<bool>(m_key); }

    // Empty when the value is missing or has more than 255 characters.
    CString GetText(const char* name) const;
    void SetText(const char* name, const CString& text);

    bool IsChosen(const char* name) const;
    void SetFlag(const char* name, DWORD value);

private:
    SetupKey() = default;

    UniqueKey m_key;
};

// Deletes the key with all its sections. The result is a Windows error code.
LSTATUS DeleteSetupKey();

// The section "Program": where the user wants the product and its data.
struct InstallFolders
{
    CString program;
    CString dataRoot;
    CString galleries;
    CString database; // A file, not a folder.
    CString web;
    CString lex;
    CString log;
    CString cache;
    CString images;
    bool isPrimo = false; // The basic photo edition.
};

// Nothing when the section does not exist.
std::optional<InstallFolders> ReadInstallFolders();
void WriteInstallFolders(const InstallFolders& folders);
