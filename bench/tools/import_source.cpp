// Sources of "データの取り込み" that hold much besides the data, and an import from one, for
// bench/import_memory.sh, which runs each import under /usr/bin/time. Figures only; never a test.
//   rupora_import_source count              how many sources there are
//   rupora_import_source make N PATH        makes source N at PATH (a folder or a zip file), prints its name
//   rupora_import_source import PATH DATA   plans and runs the import of PATH into the data folder DATA
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "store/cp932.h"
#include "transfer/data_import.h"

using namespace rupora;

namespace {

// Builds numbered sources for the import and, in a separate run, imports one of them and prints
// what was read and copied. The list from Sources() pairs a printed name with a function that
// writes the source, either as loose files or through WriteZip, which lays out the zip format by
// hand. Each recipe puts together its entries first, and these only point at their data, so the
// data has to live until WriteZip returns. main picks the recipe by its position in the list.
const QByteArray kRecord = QByteArrayLiteral("2024/04/01, 0 , 1 , 31 ,\x8d\x95\r\n"
                                             "04-18-2024, 1 , 16 , 4 ,\r\n"
                                             "04-20-2024, 2 , 4 , 4 ,\r\n");

// Text that cannot be encoded comes back as empty bytes, not as an error.
QByteArray Sjis(const char* utf8) {
    return encodeCp932(QString::fromUtf8(utf8)).value_or(QByteArray());
}

// The CRC-32 that zip files use, taken a byte at a time from a table built on the first call.
// Empty input gives 0, since the start value 0xFFFFFFFF is only inverted.
quint32 Crc32(const QByteArray& bytes) {
    static const std::vector<quint32> table = [] {
        std::vector<quint32> t(256);
        for (quint32 n = 0; n < 256; ++n) {
            // Each entry is the remainder of one byte after eight shifts, lowest bit first. For n
            // = 128 seven shifts bring c down to 1, and the eighth makes it 0xEDB88320.
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes)
        crc = table[(crc ^ static_cast<unsigned char>(c)) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// One file of a zip. The name is written byte for byte as given; the data is borrowed, must not be
// null and must outlive the call to WriteZip.
struct Entry {
    QByteArray name;
    const QByteArray* data;
};

// A zip file, every entry deflated; entries of the same data share one deflated copy.
bool WriteZip(const QString& path, const std::vector<Entry>& entries) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QByteArray central;
    // Zip fields are little-endian whatever the machine, so both helpers convert before they
    // append.
    const auto u16 = [](QByteArray& out, quint32 v) {
        const quint16 le = qToLittleEndian(static_cast<quint16>(v));
        out.append(reinterpret_cast<const char*>(&le), 2);
    };
    const auto u32 = [](QByteArray& out, quint32 v) {
        const quint32 le = qToLittleEndian(v);
        out.append(reinterpret_cast<const char*>(&le), 4);
    };
    const QByteArray* last = nullptr;
    QByteArray packed;
    quint32 crc = 0;
    for (const Entry& e : entries) {
        // Sharing goes by address, not by content, and only between neighbours: entries with data
        // A, A, B are deflated twice, but A, B, A three times. Keep entries of the same data
        // together.
        if (e.data != last) {
            // qCompress puts a 4-byte length before a zlib stream, whose own header takes 2 bytes,
            // hence 6 off the front; the 4 off the end are the zlib checksum. Zip wants neither,
            // as it carries its own CRC.
            packed = qCompress(*e.data, 9).mid(6).chopped(4); // the raw deflate stream
            crc = Crc32(*e.data);
            last = e.data;
        }
        // Taken before the local header is written, because the central directory must point at
        // the start of that header. The first entry gets 0.
        const quint32 offset = static_cast<quint32>(file.pos());
        QByteArray local;
        u32(local, 0x04034b50);
        // Version, flags, method 8 (deflate), time and date, in the order the format fixes. With
        // the flags at 0 the CRC and sizes stand in this header, so the data has to be deflated
        // before the header is written.
        for (const quint32 v : {20u, 0u, 8u, 0x6000u, 0x58A1u})
            u16(local, v);
        for (const quint32 v : {crc, quint32(packed.size()), quint32(e.data->size())})
            u32(local, v);
        u16(local, quint32(e.name.size()));
        u16(local, 0);
        file.write(local + e.name);
        file.write(packed);
        u32(central, 0x02014b50);
        for (const quint32 v : {0x0014u, 20u, 0u, 8u, 0x6000u, 0x58A1u})
            u16(central, v);
        // The same three values as in the local header; the two must agree. The packed size comes
        // before the unpacked one.
        for (const quint32 v : {crc, quint32(packed.size()), quint32(e.data->size())})
            u32(central, v);
        for (const quint32 v : {quint32(e.name.size()), 0u, 0u, 0u, 0u})
            u16(central, v);
        u32(central, 0x20u);
        u32(central, offset);
        central += e.name;
    }
    QByteArray end;
    // The position after the last entry, read before the central directory is written there.
    const quint32 centralOffset = static_cast<quint32>(file.pos());
    u32(end, 0x06054b50);
    for (const quint32 v : {0u, 0u, quint32(entries.size()), quint32(entries.size())})
        u16(end, v);
    u32(end, static_cast<quint32>(central.size()));
    u32(end, centralOffset);
    u16(end, 0);
    // The flush brings out write errors that would otherwise stay hidden in QFile's buffer.
    return file.write(central + end) == central.size() + end.size() && file.flush();
}

// A file of `size` bytes at `path` that takes no room on the disk; its folders made.
bool WriteSparse(const QString& path, qint64 size) {
    QDir().mkpath(QFileInfo(path).path());
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    // Lengthening an empty file this way writes no data; the hole reads back as zero bytes.
    const bool ok = ::ftruncate(fd, size) == 0;
    // close comes first in the condition so that the descriptor is released even when ftruncate
    // failed.
    return ::close(fd) == 0 && ok;
}

// A file at `path`, given as bytes (its names in code page 932, as a folder copied from Windows has them);
// its folders made.
bool WriteFile(const QByteArray& path, const QByteArray& bytes) {
    // Starts at 1 to pass over a leading slash: "/a/b/c.txt" makes "/a", then "/a/b". The result
    // of mkdir is ignored because the folder may exist already; if one is really lacking, the open
    // below fails.
    for (qsizetype slash = path.indexOf('/', 1); slash > 0; slash = path.indexOf('/', slash + 1))
        ::mkdir(path.left(slash).constData(), 0755);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    // A short write counts as a failure too.
    const bool ok = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && ok;
}

// A data folder of 20 games, in a folder or a zip, under "ルポラ/".
std::vector<std::pair<QByteArray, QByteArray>> DataFiles() {
    std::vector<std::pair<QByteArray, QByteArray>> files;
    for (int i = 1; i <= 20; ++i)
        files.push_back({Sjis("ルポラ/対局中棋譜/山田/") + QByteArray::number(i) + ".txt", kRecord});
    return files;
}

// A recipe: make returns false when the source could not be written, and name is printed after it
// succeeds.
struct Source {
    const char* name;
    std::function<bool(const QString& path)> make;
};

const std::vector<Source>& Sources() {
    // Static, so that entries can point at it and the lambdas can use it without a capture. main
    // calls Sources() before it looks at its arguments, so these 8 MB are also part of the process
    // that runs an import.
    static const QByteArray zeros(8'000'000, '\0');
    // The position in this list is the N of "make", counted from 0; a new source put in the middle
    // renumbers those after it.
    static const std::vector<Source> sources = {
        {"stick: 150 text files of 8 MB in docs/",
         [](const QString& path) {
             for (const auto& [name, bytes] : DataFiles())
                 if (!WriteFile(QFile::encodeName(path) + '/' + name, bytes)) return false;
             for (int i = 0; i < 150; ++i)
                 if (!WriteSparse(path + QStringLiteral("/docs/%1.txt").arg(i), 8'000'000)) return false;
             return true;
         }},
        {"zip of 3.3 MB: 400 text files of 8 MB",
         [](const QString& path) {
             std::vector<Entry> entries;
             // Kept in a variable because the entries point into it. Each record is a QByteArray
             // of its own, so WriteZip deflates all 20 separately although their bytes are equal.
             const auto data = DataFiles();
             for (const auto& [name, bytes] : data)
                 entries.push_back({name, &bytes});
             // All 400 point at the same zeros, so 8 MB are deflated once for 3.2 GB of unpacked
             // files.
             for (int i = 0; i < 400; ++i)
                 entries.push_back({"docs/" + QByteArray::number(i) + ".txt", &zeros});
             return WriteZip(path, entries);
         }},
        {"zip: 100 records of 8 MB each",
         [](const QString& path) {
             std::vector<Entry> entries;
             // Here the large files lie in the records' own folder, not beside it as in the
             // sources with docs/.
             for (int i = 0; i < 100; ++i)
                 entries.push_back(
                     {Sjis("ルポラ/対局中棋譜/鈴木/") + QByteArray::number(i) + ".txt", &zeros});
             return WriteZip(path, entries);
         }},
        {"zip: 40000 photos",
         [](const QString& path) {
             static const QByteArray photo(100, 'p');
             std::vector<Entry> entries;
             for (int i = 0; i < 40000; ++i)
                 entries.push_back(
                     {"photos/" + QByteArray::number(i) + "-a-long-name-as-cameras-give.jpg", &photo});
             // The records are added last, behind all 40000 photos.
             const auto data = DataFiles();
             for (const auto& [name, bytes] : data)
                 entries.push_back({name, &bytes});
             return WriteZip(path, entries);
         }},
        {"zip: 200000 empty files",
         [](const QString& path) {
             static const QByteArray empty;
             std::vector<Entry> entries;
             for (int i = 0; i < 200000; ++i)
                 entries.push_back(
                     {"photos/" + QByteArray::number(i) + "-a-long-name-as-cameras-give.jpg", &empty});
             return WriteZip(path, entries);
         }},
    };
    return sources;
}

} // namespace

int main(int argc, char** argv) {
    const auto& sources = Sources();
    if (argc == 2 && std::strcmp(argv[1], "count") == 0) {
        std::printf("%zu\n", sources.size());
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "make") == 0) {
        const size_t n = std::strtoul(argv[2], nullptr, 10);
        // The range is checked before the list is indexed. Text that is no number reads as 0 and
        // so makes the first source.
        if (n >= sources.size() || !sources[n].make(QString::fromLocal8Bit(argv[3]))) return 1;
        std::printf("%s\n", sources[n].name);
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "import") == 0) {
        const QString path = QString::fromLocal8Bit(argv[2]), data = QString::fromLocal8Bit(argv[3]);
        // Whatever is not a folder, a path that does not exist included, goes to the zip reader.
        const ImportSource source =
            QFileInfo(path).isDir() ? ReadFolderSource(path, data) : ReadZipSource(path);
        const ImportPlan plan = PlanImport(source, data, false);
        const ImportOutcome outcome = RunImport(source, plan, data);
        std::printf("%zu files listed, %d copied, %lld bytes read%s\n", source.files.size(), outcome.copied,
                    static_cast<long long>(source.bytesRead), source.error.isEmpty() ? "" : " (refused)");
        // A refused import also ends with 0; the refusal shows only in the printed line.
        return 0;
    }
    std::fprintf(stderr, "usage: rupora_import_source count | make N PATH | import PATH DATA\n");
    return 2;
}
