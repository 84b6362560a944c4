#pragma once
// Why a file of the import could not be read or written, in Japanese: the system's reasons (errno) and
// libarchive's come in English, and the import's messages are Japanese throughout.
#include <QString>

namespace rupora {

// The reason an errno value stands for ("ファイルが見つかりません"); one without a Japanese text here is
// given with a Japanese lead and the system's own words after it.
QString ImportSystemReason(int error);

// Why libarchive could not read a zip file or one of its entries, from its error number and text (a zip
// that is damaged, cut off, encrypted, not a zip at all); the system's reason where libarchive passed
// one on; else a Japanese lead and libarchive's own words after it.
QString ImportArchiveReason(int error, const char* text);

} // namespace rupora
