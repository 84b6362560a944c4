/*
 * Resolves the kernel's link to the running binary and drops the file name; the error_code
 * overload reports failure without throwing.
 */
#include "store/executable_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace rupora {

QString ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return QDir::currentPath();
    return QFileInfo(QFile::decodeName(exe.c_str())).path();
}

} // namespace rupora
