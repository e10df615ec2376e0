// The yardsticks for start-up: a bare Qt window with the title window's caption and size, empty
// or (with "--card") carrying the title card's own text and buttons as plain Qt widgets, so that
// Qt's own cost of fonts and text is paid as the lesson pays it.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QString::fromUtf8("Компьютерный урок"));
    w.resize(321, 139);
    if (argc > 1 && std::strcmp(argv[1], "--card") == 0) {
        auto* label = new QLabel(QString::fromUtf8("Притчи"), &w);
        QFont f = label->font();
        f.setPixelSize(27);
        label->setFont(f);
        label->move(104, 11);
        const char* captions[] = {"Инф. карта", "Инф. резерв", "ОК"};
        const int lefts[] = {16, 96, 232};
        for (int i = 0; i < 3; ++i) {
            auto* b = new QPushButton(QString::fromUtf8(captions[i]), &w);
            b->setGeometry(lefts[i], 56, 75, 25);
        }
    }
    w.show();
    return app.exec();
}
