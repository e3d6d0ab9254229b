#include "engine/Project.h"

#include "engine/Services.h"
#include "engine/description/PageReader.h"
#include "engine/description/Statement.h"
#include "engine/window/AniWindow.h"

namespace
{

constexpr const char* kProjectFile = "Project.kinora";
constexpr const char* kDefaultFont = "default";
constexpr std::pair<const char*, const char*> kLanguageLetters[] = {{"E", "English"},
                                                                    {"G", "German"},
                                                                    {"F", "French"},
                                                                    {"I", "Italian"},
                                                                    {"S", "Spanish"}};

bool FileExists(const char* path)
{
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

CString LanguageName(const CString& language)
{
    for (const auto& [letter, name] : kLanguageLetters)
    {
        if (language.CompareNoCase(letter) == 0)
            return name;
    }
    return language;
}

std::unique_ptr<Picture> ReadPicture(const CString& path)
{
    std::optional<Pixels> pixels = LoadPixels(path);
    if (!pixels)
        throw ProjectError({path}, "this is not a picture");
    return std::make_unique<ImagePicture>(std::move(*pixels));
}

} // namespace

Project::Project(const char* folder, const char* language) : m_folder(folder)
{
    _NeedBackSlash(m_folder);
    SetLanguage(language);
    ReadProjectFile();
}

Project::~Project() = default;

// Empty for a name that would lead out of the folder.
CString Project::PathOf(const char* subfolder, const char* name, const char* extension) const
{
    if (CString(name).FindOneOf("\\/:") >= 0)
        return {};
    return m_folder + subfolder + '\\' + name + extension;
}

void Project::ReadProjectFile()
{
    if (!FileExists(m_folder + kProjectFile))
        return;
    for (Statement& statement : Statement::ReadFile(m_folder + kProjectFile))
    {
        if (statement.Kind() == "window")
        {
            m_window.size = statement.Has("size") ? statement.Size("size") : m_window.size;
            m_window.title = SimpString(statement.Text("title"));
            m_window.background =
                statement.Colour("color").value_or(Pixel::From(m_window.background)).Colour();
            m_window.framed = !statement.Flag("frameless");
            m_window.captionHeight = statement.Number("caption");
            m_window.firstPage = statement.Text("first");
        }
        else if (!Declare(statement))
            statement.Fail("unknown statement", statement.Kind());
        statement.CheckAllUsed();
    }
}

void Project::SetLanguage(const char* language)
{
    const CString name = LanguageName(language);
    if (!m_tables.contains(name))
    {
        StringTable table;
        for (const char* const source : {name.GetString(), kDefaultLanguage})
        {
            if (const CString path = PathOf("Strings", source, ".strings"); FileExists(path))
                table.merge(ReadStringTable(path));
        }
        m_tables[name] = std::move(table);
    }
    m_strings = &m_tables[name];
}

const LocString* Project::GetLocString(const char* key) const
{
    return FindByName(*m_strings.load(), key && *key == '#' ? key + 1 : key);
}

bool Project::Declare(Statement& statement)
{
    if (statement.Kind() == "picture")
        DeclarePicture(statement);
    else if (statement.Kind() == "font")
        DeclareFont(statement);
    else
        return false;
    return true;
}

void Project::DeclarePicture(Statement& statement)
{
    if (statement.Flag("external"))
    {
        m_pictureMakers.try_emplace(statement.Name());
        return;
    }

    const std::optional<Pixel> colour = statement.Colour("color");
    const CString path = PathOf("Pictures", statement.Name(), ".png");
    if (!colour && !FileExists(path))
        statement.Fail("unknown picture", statement.Name());

    m_pictureMakers.try_emplace(statement.Name(),
                                [=, size = statement.Size("size"), hotSpot = statement.Point("hot"),
                                 slices = statement.Edges("slices"), tiled = statement.Flag("tiled")]
                                {
                                    std::unique_ptr<Picture> picture =
                                        colour ? std::make_unique<ImagePicture>(Pixels{{1, 1}, {*colour}})
                                               : ReadPicture(path);
                                    picture->Reshape(size == CSize() ? picture->GetSize() : size, hotSpot);
                                    picture->SetSlices(slices);
                                    picture->SetTiled(tiled);
                                    return picture;
                                });
}

void Project::DeclareFont(Statement& statement)
{
    const int lineSpacing = statement.Number("line");
    const auto [font, isNew] = m_fonts.try_emplace(
        statement.Name(), statement.Text("face"), statement.Number("size"),
        statement.Flag("bold") ? FW_BOLD : FW_NORMAL, statement.Flag("italic"), statement.Flag("underline"),
        statement.Colour("color").value_or(Pixel()).Colour(), !statement.Flag("greyscale"));
    if (isNew && lineSpacing > 0)
        font->second.SetLinespacing(static_cast<short>(lineSpacing));
}

bool Project::KnowsPicture(const char* name) const
{
    return m_pictureMakers.contains(name) || m_pictures.contains(name) ||
           FileExists(PathOf("Pictures", name, ".png"));
}

Picture* Project::Pic(const char* name, LiveScreen* /*screen*/)
{
    if (const PictureRef* const known = FindByName(m_pictures, name); known && known->Get())
        return known->Get();

    std::unique_ptr<Picture> picture;
    if (const auto* const maker = FindByName(m_pictureMakers, name))
        picture = *maker ? (*maker)() : nullptr;
    else if (const CString path = PathOf("Pictures", name, ".png"); FileExists(path))
        picture = ReadPicture(path);
    if (!picture)
        return nullptr;
    picture->SetName(name);
    return AddPicture(std::move(picture));
}

void Project::AddPicture(Picture* picture)
{
    m_pictures[picture->GetName()] = picture;
    AniWindow::SceneChanged();
}

Picture* Project::AddPicture(std::unique_ptr<Picture> picture)
{
    AddPicture(picture.get());
    return m_ownedPictures.emplace_back(std::move(picture)).get();
}

void Project::RemovePicture(const Picture* picture)
{
    std::erase_if(m_pictures, [&](const auto& entry) { return entry.second.Get() == picture; });
    AniWindow::SceneChanged();
}

Font* Project::SearchFont(const char* name)
{
    const auto found = m_fonts.find(name);
    return found == m_fonts.end() ? nullptr : &found->second;
}

const Font& Project::GetDefaultFont()
{
    return m_fonts.try_emplace(kDefaultFont, nullptr, 0, FW_NORMAL, false, false, 0, true).first->second;
}

bool Project::HasPage(const char* name) const
{
    return FileExists(PathOf("Pages", name, ".page"));
}

DynaPage& Project::GetPage(const char* name)
{
    if (!m_pages.contains(name))
    {
        if (!HasPage(name))
            throw ProjectError({m_folder + "Pages"}, Formatted("unknown page \"%s\"", name));
        m_pages.emplace(name, ReadPageFile(*this, name, PathOf("Pages", name, ".page")));
    }
    return m_pages.at(name);
}
