// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a window's JPEG picture, taken the way a lesson window takes one: loaded into a
// stretched image control (a picture that does not decode is refused with Exception, never
// worse), decoded and scaled on the decoding pool as its window is shown, painted at one size and
// another, hidden (its pixels given back), shown and decoded again, and destroyed perhaps with its
// job still queued. Nothing of a picture may run on once its control is gone: the process ends
// with no decoding under way.
#include "FuzzSupport.h"
#include "vcl/BackgroundWork.h"
#include "vcl/qt/Bridge.h"

#include <QBuffer>
#include <QImageReader>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace vcl;

namespace {

class TPictureProbe : public TForm {
public:
    TImage* Coins = nullptr;
    explicit TPictureProbe(TComponent* owner) : TForm(owner, "TTalentProbe")
    {
        LoadDefinition("talent/TalentProbe", {VCL_MEMBER(Coins)}, {});
    }
};

TPictureProbe* probe = nullptr;

// The size the picture's own header gives (what a reader sees before decoding).
QSize declaredSize(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    return reader.size();
}

QtMessageHandler framework = nullptr;

// The JPEG reader's account of each broken input, and the offscreen platform's of each raise: a
// line per input would slow the run down to the terminal's pace.
void quietReader(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && ((context.category && std::strcmp(context.category, "qt.gui.imageio.jpeg") == 0) ||
                                 message.contains(QLatin1String("does not support raise"))))
        return;
    framework(type, context, message);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::startApplication(argc, argv);
    framework = qInstallMessageHandler(quietReader);
    // The process ends from inside exit(): the background work is stopped before the statics it uses go.
    std::atexit([] { vcl::backgroundWork::Stop(); });
    probe = new TPictureProbe(Application);
    probe->Show();
    fuzz::settle();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    probe->Hide();
    fuzz::settle();
    auto* image = new TImage(probe);
    image->SetParent(probe);
    image->SetBounds(4, 4, 257, 193);
    image->SetStretch(true);
    image->Loaded();
    bool loaded = true;
    try {
        image->LoadPicture(bytes, "fuzz.Image1.Picture");
    } catch (const Exception&) {
        loaded = false;
    }
    if (!loaded) {
        if (image->HasPicture())
            std::abort();  // refused, yet holding a picture
        delete image;
        return 0;
    }
    // A picture taken is one of the size its header declares.
    const QSize declared = declaredSize(QByteArray::fromStdString(bytes));
    if (!image->HasPicture() || image->PictureWidth() != declared.width() || image->PictureHeight() != declared.height())
        std::abort();
    // Shown: decoded and scaled ahead on the pool; the paint takes what the pool made.
    probe->Show();
    fuzz::settle();
    (void)probe->Widget()->grab();
    // Another size: scaled again, here; then hidden and shown, decoded once more.
    image->SetBounds(0, 0, 64 + int(size % 200), 300 - int(size % 100));
    (void)probe->Widget()->grab();
    probe->Hide();
    fuzz::settle();
    probe->Show();
    // Sometimes destroyed at once, its job perhaps still queued or under way.
    if (size % 2 == 0)
        fuzz::settle();
    delete image;
    fuzz::settle();
    return 0;
}
