// SPDX-License-Identifier: GPL-3.0-or-later
// The platform tests' fixtures on POSIX systems.
#include "SystemFixtures.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QTest>
#include <QUrl>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __linux__
#include <linux/capability.h>
#include <sys/syscall.h>
#endif

namespace fixtures {

QStringList notAFileKinds()
{
    return {QStringLiteral("directory"), QStringLiteral("named pipe without a writer"), QStringLiteral("device"),
            QStringLiteral("link to a device"), QStringLiteral("link loop"), QStringLiteral("unreadable")};
}

namespace {

NotAFile notMade(const QString& why) { return {QString(), why, {}, {}}; }
NotAFile notMade() { return notMade(QString::fromLocal8Bit(std::strerror(errno))); }

// The calling thread's right to read and search past permissions (root's), in its effective set
// only: it stays permitted, so it can be taken up again. Capabilities are per thread on Linux.
bool setReadAnyFile(bool on)
{
#ifdef __linux__
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    const unsigned bits = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    if (on)
        data[0].effective |= bits & data[0].permitted;
    else
        data[0].effective &= ~bits;
    return ::syscall(SYS_capset, &header, data) == 0;
#else
    (void)on;
    return false;
#endif
}

}  // namespace

NotAFile makeNotAFile(const QString& kind, const QString& dir, const QString& name, const QByteArray& content)
{
    NotAFile f;
    const QString path = dir + u'/' + name;
    const QByteArray native = QFile::encodeName(path);
    if (kind == u"directory") {
        if (!QDir().mkpath(path))
            return notMade(QStringLiteral("mkdir failed"));
        f.remove = [path] { QDir().rmdir(path); };
    } else if (kind == u"named pipe without a writer") {
        if (::mkfifo(native.constData(), 0600) != 0)
            return notMade();
        // A writer that comes and goes lets a reader blocked in open() go on.
        f.release = [native] {
            const int w = ::open(native.constData(), O_WRONLY | O_NONBLOCK);
            if (w >= 0)
                ::close(w);
        };
        f.remove = [path] { QFile::remove(path); };
    } else if (kind == u"device") {
        f.path = QStringLiteral("/dev/zero");
        return f;
    } else if (kind == u"link to a device" || kind == u"link loop") {
        if (::symlink(kind == u"link loop" ? native.constData() : "/dev/zero", native.constData()) != 0)
            return notMade();
        f.remove = [path] { QFile::remove(path); };
    } else if (kind == u"unreadable") {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size())
            return notMade(QStringLiteral("cannot write it"));
        out.close();
        if (::chmod(native.constData(), 0) != 0)
            return notMade();
        // Whoever may read any file (root) reads this one too: this thread, and the threads it
        // starts, give up that right until the file goes, and read as any other user would.
        const bool readsAnyFile = [&] {
            const int fd = ::open(native.constData(), O_RDONLY);
            if (fd < 0)
                return false;
            ::close(fd);
            return true;
        }();
        if (readsAnyFile && !setReadAnyFile(false))
            return notMade(QStringLiteral("this user reads any file"));
        if (const int fd = ::open(native.constData(), O_RDONLY); fd >= 0) {
            ::close(fd);
            setReadAnyFile(true);
            return notMade(QStringLiteral("this user reads any file"));
        }
        f.remove = [path, readsAnyFile] {
            if (readsAnyFile)
                setReadAnyFile(true);
            QFile::remove(path);
        };
    } else {
        return notMade(QStringLiteral("no such kind here"));
    }
    f.path = path;
    return f;
}

bool windowManagerFramesMaximizedWindows() { return true; }

bool pagesReturned(const void* start, std::size_t bytes)
{
    // msync on a range with no mapping fails with ENOMEM.
    void* page = const_cast<void*>(start);
    return ::msync(page, bytes, MS_ASYNC) != 0 && errno == ENOMEM;
}

namespace {

// Qt's desktop services hand a file URL to the handler registered for its scheme before any
// desktop: the stand-in takes the place of the desktop's opener in-process.
class UrlRecorder : public QObject, public DocumentOpener {
    Q_OBJECT

public:
    UrlRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QString suffix() const override { return QStringLiteral(".doc"); }

    QStringList opened(int atLeast, int waitMs) override
    {
        QElapsedTimer t;
        t.start();
        while (paths_.size() < atLeast && t.elapsed() < waitMs)
            QTest::qWait(10);
        return paths_;
    }

public Q_SLOTS:
    void open(const QUrl& url)
    {
        // Only an absolute local file is recorded as a path; anything else shows as it came.
        paths_ << (url.isLocalFile() && QDir::isAbsolutePath(url.toLocalFile()) ? url.toLocalFile()
                                                                                  : QStringLiteral("not a local file: ") + url.toString());
    }

private:
    QStringList paths_;
};

}  // namespace

std::unique_ptr<DocumentOpener> installDocumentOpener() { return std::make_unique<UrlRecorder>(); }

bool runAsDocumentOpener(int, char**) { return false; }

}  // namespace fixtures

#include "SystemFixtures_posix.moc"
