#include "ShellApi.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace vcl {

HINSTANCE ShellExecuteA(HWND, const char*, const char* file, const char*, const char* directory, int)
{
    if (!file || !*file)
        return 2;  // file not found
    const QDir base = directory && *directory ? QDir(QString::fromLocal8Bit(directory)) : QDir::current();
    // An absolute local-file URL: the name can never turn into a command line.
    const QUrl url = QUrl::fromLocalFile(base.absoluteFilePath(QString::fromLocal8Bit(file)));
    return QDesktopServices::openUrl(url) ? 42 : 31;  // 31: no application is associated
}

}  // namespace vcl
