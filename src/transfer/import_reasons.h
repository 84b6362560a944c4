#pragma once
// Why a zip file of the import could not be read, in Japanese: libarchive's reasons come in English, and
// the import's messages are Japanese throughout. The system's reasons are store/system_reason.h's.
#include <QString>

namespace rupora {

// Why libarchive could not read a zip file or one of its entries, from its error number and text (a zip
// that is damaged, cut off, encrypted, not a zip at all); the system's reason where libarchive passed
// one on; else a Japanese lead and libarchive's own words after it.
QString ImportArchiveReason(int error, const char* text);

} // namespace rupora
