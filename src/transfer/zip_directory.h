#pragma once
// What the end of a zip file says of its central directory (the list of its entries, which libarchive
// reads whole into memory before the first entry): how many entries it lists and how many bytes it takes.
// Read here first, so that a zip of millions of entries is refused before libarchive is given it.
#include <QString>
#include <optional>

namespace rupora {

struct ZipDirectory {
    quint64 entries = 0;
    quint64 bytes = 0;
};

// The central directory as the zip's last record (or its Zip64 record) states it; nothing when the file
// cannot be read or has no such record (it is then no zip, which libarchive tells).
std::optional<ZipDirectory> ReadZipDirectory(const QString& zipPath);

} // namespace rupora
