// SPDX-License-Identifier: GPL-3.0-or-later
// The whole run of the program, RunLesson as main calls it, with a window that cannot be built:
// the exception dialog is shown once and the run ends with a non-zero exit code. One case per
// process (see tests/CMakeLists.txt): "title" breaks the first window, "later" one of the nine
// built once the first screen is up.
#include "WindowTest.h"

#include "shell/Startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

namespace {

MessageBoxProbe* gProbe = nullptr;
QList<BoxRecord> gBoxes;

bool copyResource(const QString& from, const QString& to)
{
    QDir().mkpath(QFileInfo(to).path());
    return QFile::copy(from, to);
}

// The first screen as shipped, and the first parable broken.
bool laterWindowBroken(const QString& root)
{
    for (const char* file : {"shell/TitleWindow.json", "slides/PictureHotspotSlide.json", "assets/glyph/next.bmp",
                             "assets/pictures/symbols.jpg", "assets/pictures/symbols-fish.jpg",
                             "assets/pictures/symbols-well.jpg"})
        if (!copyResource(QStringLiteral(":/lesson/") + QLatin1String(file), root + u'/' + QLatin1String(file)))
            return false;
    QDir().mkpath(root + QStringLiteral("/slides"));
    QFile broken(root + QStringLiteral("/slides/ParableDavidNathan.json"));
    if (!broken.open(QIODevice::WriteOnly))
        return false;
    broken.write(R"({"class": "TForm3", "name": "Form3", "Height": true})");
    return true;
}

int fail(const char* what)
{
    std::fprintf(stderr, "FAIL: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return fail("which case: title or later");
    const QByteArray which = argv[1];
    QTemporaryDir root;
    if (which == "title") {
        vcl::TApplication::SetDefinitionRoot(FIXTURES_DIR "/definitions/shell-malformed");
    } else if (which == "later") {
        vcl::TApplication::SetDefinitionRoot(root.path().toStdString());
    } else {
        return fail("unknown case");
    }
    static QString rootPath = root.path();
    static bool later = which == "later";
    // The hand that answers the dialog comes with the application object that RunLesson makes.
    qAddPreRoutine([] {
        if (later && !laterWindowBroken(rootPath))
            std::fprintf(stderr, "FAIL: the broken definition set could not be made\n");
        gProbe = new MessageBoxProbe;
    });
    qAddPostRoutine([] {
        gBoxes = gProbe->boxes;
        delete gProbe;
        gProbe = nullptr;
    });
    char* args[] = {argv[0], nullptr};
    int n = 1;
    const int code = RunLesson(n, args);
    if (code == 0)
        return fail("the failed start-up ended with exit code 0");
    if (gBoxes.size() != 1)
        return fail("not exactly one exception dialog");
    const BoxRecord& box = gBoxes.first();
    if (box.icon != QMessageBox::Critical)
        return fail("the dialog is not an error");
    const QString expected = which == "title" ? QStringLiteral("TForm1 (shell/TitleWindow.json)")
                                              : QStringLiteral("Form3 (slides/ParableDavidNathan.json): Height");
    if (!box.text.contains(expected)) {
        std::fprintf(stderr, "dialog: %s\n", qPrintable(box.text));
        return fail("the dialog does not name the window, its definition and the control");
    }
    std::printf("PASS: %s: exit code %d, the dialog \"%s\"\n", which.constData(), code, qPrintable(box.text));
    return 0;
}
