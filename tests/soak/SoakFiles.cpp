#include "SoakFiles.h"

#include "BlankBoard.h"
#include "BmpCodec.h"
#include "BmpFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace torvanel::soak {

namespace {

using testing::BmpFile;

// Pixel rows of varied bytes with clean padding after each row's last pixel.
BmpFile withPixels(BmpFile f, std::uint8_t seed = 0)
{
    const std::size_t bits = static_cast<std::size_t>(f.width) * f.bitsPerPixel;
    f.pixels.clear();
    for (std::int32_t y = 0; y < std::abs(f.height); ++y)
        for (std::size_t i = 0; i < f.stride(); ++i) {
            const auto varied = static_cast<std::uint8_t>((y * 131 + i * 37 + seed) % 251);
            const std::size_t used = std::min<std::size_t>(8, bits > 8 * i ? bits - 8 * i : 0);
            f.pixels.push_back(static_cast<std::uint8_t>(varied & (0xFF00 >> used)));
        }
    return f;
}

// A white 8-bit map larger than the preview layer, so fills there spread.
BmpFile largeWhiteMap()
{
    BmpFile f{.width = 1000, .height = 700, .table = testing::greyTable()};
    f.pixels.assign(f.stride() * 700, 255);
    return f;
}

// A 40 x 30 8-bit map compressed in runs, as other programs write them:
// each row a run, an absolute run and a line end, with a delta half way.
BmpFile runLengthMap()
{
    std::vector<std::uint8_t> data;
    for (int y = 0; y < 30; ++y) {
        if (y == 15) {
            data.insert(data.end(), {0, 2, 5, 1});  // five pixels right, one row up: row 16 starts at 5
            continue;
        }
        data.insert(data.end(), {20, static_cast<std::uint8_t>(y * 8), 0, 15});
        for (int x = 0; x < 15; ++x)
            data.push_back(static_cast<std::uint8_t>(x * 17 + y));
        data.insert(data.end(), {0, 0, 0});  // padding, then the line end
    }
    data.insert(data.end(), {0, 1});
    return {.width = 40,
            .height = 30,
            .compression = 1,
            .imageSize = static_cast<std::uint32_t>(data.size()),
            .table = testing::greyTable(),
            .pixels = data};
}

// Where a file's width and height lie: mangling leaves them alone, as a
// picture of a thousand million pixels tests the reader's limits, which
// the reader's own tests and fuzzing do, and not the windows.
bool holdsTheSize(std::size_t at) { return at >= 18 && at < 26; }

}  // namespace

Files::Files() : maps_(path(QStringLiteral("karten")))
{
    QDir(dir_.path()).mkpath(maps_);
    QDir(dir_.path()).mkpath(path(QStringLiteral("alt.bmpsammlung")));
    QDir(dir_.path()).mkpath(path(QStringLiteral("ordner.bmp")));

    const std::vector<Rgb> blackWhite{kBlack, kWhite};
    good_ = {
        write(QStringLiteral("brett.bmp"), encodeBmp(BlankBoard().content())),
        write(QStringLiteral("grau oben.bmp"),
              withPixels({.width = 100, .height = -100, .table = testing::greyTable()}).bytes()),
        write(QStringLiteral("vga.bmp"),
              withPixels(
                  {.width = 7, .height = 5, .bitsPerPixel = 4, .importantColours = 16, .table = testing::vga16Table()})
                  .bytes()),
        write(QStringLiteral("kern.bmp"),
              withPixels({.headerSize = 12, .width = 9, .height = 3, .bitsPerPixel = 1, .table = blackWhite}).bytes()),
        write(QStringLiteral("farbe.bmp"), withPixels({.width = 101, .height = 99, .bitsPerPixel = 24}).bytes()),
        write(QStringLiteral("sechzehn.bmp"), withPixels({.width = 13, .height = 7, .bitsPerPixel = 16}).bytes()),
        write(QStringLiteral("masken.bmp"),
              withPixels({.width = 40,
                          .height = 30,
                          .bitsPerPixel = 32,
                          .compression = 3,
                          .masks = std::array<std::uint32_t, 3>{0xFF0000, 0xFF00, 0xFF}})
                  .bytes()),
        write(QStringLiteral("gross.bmp"), largeWhiteMap().bytes()),
        write(QStringLiteral("leer.bmp"), {}),
        write(QStringLiteral("lauflaenge.bmp"), runLengthMap().bytes()),
    };
    for (const QString& file : good_)
        if (QFileInfo(file).size() > 0)
            mangleable_.push_back(file);
    // Reading each fails in its own way.
    BmpFile tableCut = withPixels({.width = 4, .height = 4, .table = testing::greyTable()});
    std::vector<std::uint8_t> cut = tableCut.bytes();
    cut.resize(14 + 40 + 100);
    bad_ = {
        path(QStringLiteral("fehlt.bmp")),
        path(QStringLiteral("ordner.bmp")),
        write(QStringLiteral("symbol.ico"), {0, 0, 1, 0, 1, 0, 16, 16, 0, 0, 1, 0, 32, 0, 0x68, 4, 0, 0, 22, 0, 0, 0}),
        write(QStringLiteral("kurz.bmp"), {'B', 'M', 0, 0, 0, 0, 0, 0}),
        write(QStringLiteral("ebenen.bmp"),
              withPixels({.width = 3, .height = 3, .planes = 2, .table = blackWhite}).bytes()),
        write(QStringLiteral("tiefe.bmp"), withPixels({.width = 3, .height = 3, .bitsPerPixel = 7}).bytes()),
        // Run-length data fill rows from the bottom up: a top-down file has no meaning.
        write(QStringLiteral("rle.bmp"),
              withPixels({.width = 3, .height = -3, .compression = 1, .table = testing::greyTable()}).bytes()),
        write(QStringLiteral("tabelle.bmp"), cut),
    };
}

QString Files::write(const QString& name, const std::vector<std::uint8_t>& bytes) const
{
    QFile file(path(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return file.fileName();
}

std::vector<QString> Files::savedMaps() const
{
    std::vector<QString> maps;
    for (const QString& folder : {maps_, path(QStringLiteral("alt.bmpsammlung"))})
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
            maps.push_back(file.absoluteFilePath());
    return maps;
}

QString Files::fileToOpen(Random& random)
{
    const std::vector<QString> saved = savedMaps();
    switch (random.weighted({1, 7, 6, 5, 3})) {
    case 0: return {};
    case 1:
        if (!saved.empty())
            return saved[static_cast<std::size_t>(random.below(static_cast<int>(saved.size())))];
        [[fallthrough]];
    case 2: return good_[static_cast<std::size_t>(random.below(static_cast<int>(good_.size())))];
    case 3: return bad_[static_cast<std::size_t>(random.below(static_cast<int>(bad_.size())))];
    default: return mangledCopy(random);
    }
}

QString Files::mangledCopy(Random& random) const
{
    QFile source(mangleable_[static_cast<std::size_t>(random.below(static_cast<int>(mangleable_.size())))]);
    source.open(QIODevice::ReadOnly);
    std::vector<std::uint8_t> bytes;
    for (const char c : source.readAll())
        bytes.push_back(static_cast<std::uint8_t>(c));
    if (random.chance(0.5)) {
        bytes.resize(static_cast<std::size_t>(random.below(static_cast<int>(bytes.size()))));
    } else {
        const int flips = random.between(1, 4);
        const int headers = std::min(static_cast<int>(bytes.size()), 14 + 40 + 12);
        for (int i = 0; i < flips; ++i) {
            const auto at = static_cast<std::size_t>(random.below(headers));
            if (!holdsTheSize(at))
                bytes[at] ^= static_cast<std::uint8_t>(1 << random.below(8));
        }
    }
    return write(QStringLiteral("verdreht.bmp"), bytes);
}

QString Files::nameToSave(Random& random)
{
    const QString number = QString::number(random.below(5));
    switch (random.weighted({2, 12, 3, 2, 2, 2, 2})) {
    case 0: return {};
    case 1: return maps_ + QStringLiteral("/karte") + number + QStringLiteral(".bmp");
    case 2: return maps_ + QStringLiteral("/karte") + number;                           // ".bmp" is added
    case 3: return maps_ + QStringLiteral("/Karte") + number + QStringLiteral(".BMP");  // and here too
    case 4: return path(QStringLiteral("alt.bmpsammlung/karte")) + number;              // but not here
    case 5: return path(QStringLiteral("fehlt/karte.bmp"));
    default: return path(QStringLiteral("ordner"));
    }
}

QString Files::changeSomething(Random& random)
{
    if (!QFileInfo::exists(maps_)) {
        QDir(dir_.path()).mkpath(maps_);
        return QStringLiteral("the folder of the maps is back");
    }
    const std::vector<QString> saved = savedMaps();
    if (saved.empty())
        return QStringLiteral("no map to change yet");
    if (random.chance(0.1)) {
        QDir(maps_).removeRecursively();
        return QStringLiteral("the folder of the maps is gone");
    }
    const QString map = saved[static_cast<std::size_t>(random.below(static_cast<int>(saved.size())))];
    switch (random.below(4)) {
    case 0:
        QFile::setPermissions(map, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        return map + QStringLiteral(" is read-only");
    case 1:
        QFile::setPermissions(map, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
        return map + QStringLiteral(" is writable");
    case 2: QFile::remove(map); return map + QStringLiteral(" is deleted");
    default: {
        QFile file(map);
        std::vector<std::uint8_t> garbage(static_cast<std::size_t>(random.below(3000)));
        for (auto& b : garbage)
            b = static_cast<std::uint8_t>(random.below(256));
        if (file.open(QIODevice::WriteOnly))
            file.write(reinterpret_cast<const char*>(garbage.data()), static_cast<qint64>(garbage.size()));
        return map + QStringLiteral(" is garbled");
    }
    }
}

bool Files::refusesWrite(const QString& path)
{
    const QFileInfo target(path);
    if (target.isDir() || !QFileInfo(target.absolutePath()).isDir())
        return true;
    return target.exists() && !(target.permissions() & QFileDevice::WriteOwner);
}

}  // namespace torvanel::soak
