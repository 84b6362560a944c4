#pragma once
// Zip files written byte by byte for the tests, so that each entry's name is exactly the bytes given and
// its UTF-8 flag (bit 11 of the general-purpose flags) is set or not as asked: a zip made on Windows
// stores code page 932 names without the flag. Entries are stored, or deflated as Windows does.
#include <QByteArray>
#include <QtEndian>
#include <vector>

namespace rupora::test {

struct ZipEntry {
    QByteArray name; // as stored
    QByteArray data; // a link's target for a link
    bool utf8Flag = false;
    bool link = false; // a symbolic link (made on Unix)
    bool deflate = false;
};

inline quint32 Crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray ZipBytes(const std::vector<ZipEntry>& entries) {
    auto u16 = [](QByteArray& out, quint32 v) {
        const quint16 le = qToLittleEndian(static_cast<quint16>(v));
        out.append(reinterpret_cast<const char*>(&le), 2);
    };
    auto u32 = [](QByteArray& out, quint32 v) {
        const quint32 le = qToLittleEndian(v);
        out.append(reinterpret_cast<const char*>(&le), 4);
    };
    QByteArray out, central;
    for (const ZipEntry& e : entries) {
        const quint32 offset = static_cast<quint32>(out.size());
        const quint32 crc = Crc32(e.data), size = static_cast<quint32>(e.data.size());
        const quint16 flags = e.utf8Flag ? 0x0800 : 0;
        // qCompress gives a 4-byte length and a zlib stream: a 2-byte head, the raw deflate data, a
        // 4-byte check.
        const QByteArray stored = e.deflate ? qCompress(e.data, 9).mid(6).chopped(4) : e.data;
        const quint32 packed = static_cast<quint32>(stored.size()), method = e.deflate ? 8 : 0;
        // Local file header: version 2.0, stored, 2024-05-01 12:00.
        u32(out, 0x04034b50);
        for (const quint32 v : {20u, quint32(flags), method, 0x6000u, 0x58A1u})
            u16(out, v);
        for (const quint32 v : {crc, packed, size})
            u32(out, v);
        u16(out, static_cast<quint32>(e.name.size()));
        u16(out, 0);
        out += e.name;
        out += stored;
        // Central directory header: made on Unix (3) for a link, on FAT (0) as Windows does otherwise.
        u32(central, 0x02014b50);
        for (const quint32 v : {e.link ? 0x0314u : 0x0014u, 20u, quint32(flags), method, 0x6000u, 0x58A1u})
            u16(central, v);
        for (const quint32 v : {crc, packed, size})
            u32(central, v);
        for (const quint32 v : {quint32(e.name.size()), 0u, 0u, 0u, 0u})
            u16(central, v);
        u32(central, e.link ? (0120777u << 16) : 0x20u);
        u32(central, offset);
        central += e.name;
    }
    const quint32 centralOffset = static_cast<quint32>(out.size());
    out += central;
    u32(out, 0x06054b50);
    for (const quint32 v : {0u, 0u, quint32(entries.size()), quint32(entries.size())})
        u16(out, v);
    u32(out, static_cast<quint32>(central.size()));
    u32(out, centralOffset);
    u16(out, 0);
    return out;
}

} // namespace rupora::test
