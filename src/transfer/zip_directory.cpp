#include "transfer/zip_directory.h"

#include <QFile>
#include <QtEndian>

namespace rupora {

namespace {

constexpr quint32 kEndSignature = 0x06054b50;
constexpr quint32 kZip64LocatorSignature = 0x07064b50;
constexpr quint32 kZip64EndSignature = 0x06064b50;
constexpr qint64 kEndSize = 22;
constexpr qint64 kLongestComment = 0xFFFF;

template <typename T> T At(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

} // namespace

std::optional<ZipDirectory> ReadZipDirectory(const QString& zipPath) {
    QFile file(zipPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() < kEndSize) return std::nullopt;
    // The end record is the last 22 bytes, followed by a comment of up to 65535 bytes.
    const qint64 tailStart = std::max<qint64>(0, file.size() - kEndSize - kLongestComment);
    if (!file.seek(tailStart)) return std::nullopt;
    const QByteArray tail = file.readAll();
    for (qsizetype at = tail.size() - kEndSize; at >= 0; --at) {
        if (At<quint32>(tail, at) != kEndSignature) continue;
        ZipDirectory directory{At<quint16>(tail, at + 10), At<quint32>(tail, at + 12)};
        const bool zip64 = directory.entries == 0xFFFF || directory.bytes == 0xFFFFFFFF;
        if (!zip64) return directory;
        // Zip64: a locator just before the end record points to the record with the real figures.
        if (at < 20 || At<quint32>(tail, at - 20) != kZip64LocatorSignature) return directory;
        const auto offset = At<quint64>(tail, at - 20 + 8);
        if (offset > quint64(file.size()) || !file.seek(qint64(offset))) return directory;
        const QByteArray record = file.read(56);
        if (record.size() < 56 || At<quint32>(record, 0) != kZip64EndSignature) return directory;
        return ZipDirectory{At<quint64>(record, 32), At<quint64>(record, 40)};
    }
    return std::nullopt;
}

} // namespace rupora
