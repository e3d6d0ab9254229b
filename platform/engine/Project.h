#pragma once

#include "engine/description/DynaPage.h"
#include "engine/description/StringTable.h"
#include "engine/picture/Picture.h"
#include "engine/scene/Font.h"

#include <atomic>
#include <functional>

class LiveScreen;
class Statement;

// What the project file says about the window.
struct WindowDescription
{
    CSize size{640, 480};
    SimpString title;
    COLORREF background = RGB(255, 255, 255);
    // Without the system's frame, the window is moved by a strip of this height at its top.
    bool framed = true;
    int captionHeight = 0;
    CString firstPage;
};

// A folder of page files, pictures and string tables; see docs/page-files.md. What is wrong in its
// files is thrown as a ProjectError. Only GetLocString may be called from any thread.
class Project
{
public:
    static constexpr const char* kDefaultLanguage = "English";

    // The project file and the string tables may be missing.
    explicit Project(const char* folder, const char* language = kDefaultLanguage);
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;
    ~Project();

    // With its final backslash.
    const CString& GetFolder() const { return m_folder; }
    const WindowDescription& GetWindowDescription() const { return m_window; }

    // Chooses "Strings\<language>.strings"; the default language supplies the keys that it lacks.
    // The letters E, G, F, I and S stand for English, German, French, Italian and Spanish.
    void SetLanguage(const char* language);

    // The entry of a key, given with or without a leading '#'; null when there is none.
    const LocString* GetLocString(const char* key) const;

    // The picture of that name: one that was added, one that is declared, or "Pictures\<name>.png".
    // Null when there is none. One picture serves every screen.
    Picture* Pic(const char* name, LiveScreen* screen = nullptr);
    bool KnowsPicture(const char* name) const;

    // Makes a picture known under its name, until it is removed or deleted.
    void AddPicture(Picture* picture);
    // The same for a picture that the project keeps from now on.
    Picture* AddPicture(std::unique_ptr<Picture> picture);
    void RemovePicture(const Picture* picture);

    // Null when no font has that name.
    Font* SearchFont(const char* name);
    // The font named "default", or else that of a dialog.
    const Font& GetDefaultFont();

    // Pages are composed in true colour, so a project has no palette.
    HPALETTE GetHPal() const { return nullptr; }

    bool HasPage(const char* name) const;
    // Reads "Pages\<name>.page" when it is first asked for.
    DynaPage& GetPage(const char* name);

    // Takes a "picture" or "font" statement; false for any other. The first of a name counts.
    bool Declare(Statement& statement);

private:
    void ReadProjectFile();
    void DeclarePicture(Statement& statement);
    void DeclareFont(Statement& statement);
    CString PathOf(const char* subfolder, const char* name, const char* extension) const;

    CString m_folder;
    WindowDescription m_window;
    // A table is kept once it is read, so that its entries stay valid.
    ByName<StringTable> m_tables;
    std::atomic<const StringTable*> m_strings;
    // A picture that the program supplies has no maker.
    ByName<std::function<std::unique_ptr<Picture>()>> m_pictureMakers;
    ByName<PictureRef> m_pictures;
    std::vector<std::unique_ptr<Picture>> m_ownedPictures;
    ByName<Font> m_fonts;
    ByName<DynaPage> m_pages;
};
