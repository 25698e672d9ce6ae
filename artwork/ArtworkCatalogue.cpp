/*
 * Finds built-in files by binary search in the embedded table and hands out views of their bytes,
 * not copies. A picture name is turned into a path and goes through the same search; the name list
 * undoes that mapping.
 */
#include "ArtworkCatalogue.h"

#include "EmbeddedFiles.h"

#include <algorithm>

namespace torvanel::artwork {

namespace {
constexpr std::string_view kPictureFolder = "pictures/";
constexpr std::string_view kPictureSuffix = ".bmp";
}  // namespace

std::optional<Bytes> file(std::string_view path)
{
    const auto& files = embeddedFiles();
    auto it = std::lower_bound(files.begin(), files.end(), path,
                               [](const EmbeddedFile& f, std::string_view p) { return f.path < p; });
    // The search gives the first path not below the wanted one, which for a missing file is a
    // neighbour or the end.
    if (it == files.end() || it->path != path)
        return std::nullopt;
    return Bytes(reinterpret_cast<const std::uint8_t*>(it->bytes.data()), it->bytes.size());
}

std::optional<Bytes> picture(std::string_view name)
{
    // A name is a plain word; anything that could step into another folder
    // names no picture.
    if (name.empty() || name.find_first_of("/.\\") != std::string_view::npos)
        return std::nullopt;
    std::string path(kPictureFolder);
    path += name;
    path += kPictureSuffix;
    return file(path);
}

std::vector<std::string> pictureNames()
{
    std::vector<std::string> names;
    // "pictures/GOBLIN.bmp" has 19 characters; less 9 and 4, the 6 of "GOBLIN" remain.
    for (const EmbeddedFile& f : embeddedFiles())
        if (f.path.starts_with(kPictureFolder) && f.path.ends_with(kPictureSuffix))
            names.emplace_back(
                f.path.substr(kPictureFolder.size(), f.path.size() - kPictureFolder.size() - kPictureSuffix.size()));
    return names;
}

}  // namespace torvanel::artwork
