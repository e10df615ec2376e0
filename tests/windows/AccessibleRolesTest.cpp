// SPDX-License-Identifier: GPL-3.0-or-later
// What each control class is to assistive technology, read through Qt's accessibility interfaces:
// a widget the framework draws itself is what its class says it is, whatever class Qt knows the
// widget by; a control backed by a Qt control keeps the interface Qt makes for that control.
#include "WindowTest.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

#include <memory>
#include <typeinfo>

using namespace vcl;
using namespace Qt::StringLiterals;

// A widget Qt knows by a class of its own, as any drawn widget becomes once it has a signal.
class SignallingWidget : public QWidget {
    Q_OBJECT
public:
    SignallingWidget() = default;

Q_SIGNALS:
    void touched();
};

namespace {

// A control on such a widget that says what it is.
class TSignallingControl : public TControl {
public:
    TSignallingControl(TComponent* owner, TAccessibleRole role) : TControl(owner, new SignallingWidget), role_(role) {}
    TAccessibleRole AccessibleRole() const override { return role_; }

private:
    TAccessibleRole role_;
};

// The controls' fixture window: a panel with a static text, labels, a memo, check boxes and a button.
class TRolesProbe : public TForm {
public:
    TPanel* Panel1 = nullptr;
    TStaticText* StaticText1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TMemo* Memo1 = nullptr;
    TCheckBox* CheckBox1 = nullptr;
    TCheckBox* CheckBox2 = nullptr;
    TButton* Button1 = nullptr;

    explicit TRolesProbe(TComponent* owner) : TForm(owner, "TControlsProbe")
    {
        LoadDefinition("controls", {VCL_MEMBER(Panel1), VCL_MEMBER(StaticText1), VCL_MEMBER(Label1), VCL_MEMBER(Label2),
                                    VCL_MEMBER(Memo1), VCL_MEMBER(CheckBox1), VCL_MEMBER(CheckBox2), VCL_MEMBER(Button1)},
                       {VCL_HANDLER(TRolesProbe, FormShow)});
    }
    void FormShow(TObject*) {}
};

// A control made in code, read as a definition's would be.
template <class T, class... A>
T* added(TForm* form, TWinControl* parent, const char* name, A... args)
{
    T* c = new T(form, args...);
    c->SetName(name);
    c->SetParent(parent);
    c->Loaded();
    return c;
}

QAccessibleInterface* iface(const TControl* c) { return QAccessible::queryAccessibleInterface(widgetOf(c)); }

// The interface Qt makes for a widget of this Qt class on its own (null: not a Qt control).
std::unique_ptr<QWidget> qtControl(const QString& qtClass)
{
    if (qtClass == u"QLabel")
        return std::make_unique<QLabel>();
    if (qtClass == u"QTextEdit")
        return std::make_unique<QTextEdit>();
    if (qtClass == u"QCheckBox")
        return std::make_unique<QCheckBox>();
    if (qtClass == u"QPushButton")
        return std::make_unique<QPushButton>();
    if (qtClass == u"QToolButton")
        return std::make_unique<QToolButton>();
    if (qtClass == u"SignallingWidget")
        return std::make_unique<SignallingWidget>();
    return nullptr;
}

}  // namespace

class AccessibleRolesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TRolesProbe> form_;

    TControl* find(const QString& name) const
    {
        if (name.isEmpty())
            return form_.get();
        return dynamic_cast<TControl*>(form_->FindComponent(name.toStdString()));
    }

private Q_SLOTS:
    void initTestCase()
    {
        TApplication::SetDefinitionRoot(FIXTURES_DIR "/controls");
        form_ = std::make_unique<TRolesProbe>(Application);
        TApplication::SetDefinitionRoot(":/lesson");
        added<TImage>(form_.get(), form_->Panel1, "Image1");
        added<TSpeedButton>(form_.get(), form_->Panel1, "SpeedButton1");
        added<TSignallingControl>(form_.get(), form_->Panel1, "SignallingWindow", TAccessibleRole::Window);
        added<TSignallingControl>(form_.get(), form_->Panel1, "SignallingPane", TAccessibleRole::Pane);
        added<TSignallingControl>(form_.get(), form_->Panel1, "SignallingText", TAccessibleRole::StaticText);
        added<TSignallingControl>(form_.get(), form_->Panel1, "SignallingPicture", TAccessibleRole::Graphic);
        added<TSignallingControl>(form_.get(), form_->Panel1, "SignallingNone", TAccessibleRole::None);
    }
    void cleanupTestCase() { form_.reset(); }

    // qtClass: the Qt control behind it, whose own interface it keeps (empty: the framework draws
    // it, and its interface is the framework's).
    void roles_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("qtClass");
        QTest::newRow("TForm") << QString() << QAccessible::Window << QString();
        QTest::newRow("TPanel") << u"Panel1"_s << QAccessible::Pane << QString();
        QTest::newRow("TStaticText") << u"StaticText1"_s << QAccessible::StaticText << QString();
        QTest::newRow("TImage") << u"Image1"_s << QAccessible::Graphic << QString();
        QTest::newRow("TLabel") << u"Label1"_s << QAccessible::StaticText << u"QLabel"_s;
        QTest::newRow("TMemo") << u"Memo1"_s << QAccessible::EditableText << u"QTextEdit"_s;
        QTest::newRow("TCheckBox") << u"CheckBox2"_s << QAccessible::CheckBox << u"QCheckBox"_s;
        QTest::newRow("TButton") << u"Button1"_s << QAccessible::Button << u"QPushButton"_s;
        QTest::newRow("TSpeedButton") << u"SpeedButton1"_s << QAccessible::Button << u"QToolButton"_s;
        // A widget with a class of its own in Qt's eyes is still what its control says.
        QTest::newRow("own class, Window") << u"SignallingWindow"_s << QAccessible::Window << QString();
        QTest::newRow("own class, Pane") << u"SignallingPane"_s << QAccessible::Pane << QString();
        QTest::newRow("own class, StaticText") << u"SignallingText"_s << QAccessible::StaticText << QString();
        QTest::newRow("own class, Graphic") << u"SignallingPicture"_s << QAccessible::Graphic << QString();
        // Saying nothing leaves it to Qt: a plain widget, a filler to a reader.
        QTest::newRow("own class, None") << u"SignallingNone"_s << QAccessible::Client << u"SignallingWidget"_s;
    }
    void roles()
    {
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, qtClass);
        TControl* c = find(control);
        QVERIFY(c);
        QAccessibleInterface* i = iface(c);
        QVERIFY(i);
        QCOMPARE(i->role(), role);
        std::unique_ptr<QWidget> alone = qtControl(qtClass.isEmpty() ? u"SignallingWidget"_s : qtClass);
        QAccessibleInterface* qtsOwn = QAccessible::queryAccessibleInterface(alone.get());
        QVERIFY(qtsOwn);
        if (qtClass.isEmpty())
            QVERIFY2(typeid(*i) != typeid(*qtsOwn), "Qt's plain interface, not the framework's");
        else
            QVERIFY2(typeid(*i) == typeid(*qtsOwn), "the framework's interface in place of Qt's own");
    }

    // Closed from assistive technology as by its close box: a window is, nothing else offers it.
    void closeAction()
    {
        int closes = 0;
        form_->OnClose = [&closes](TObject*, TCloseAction&) { ++closes; };
        form_->Show();
        QVERIFY(QTest::qWaitForWindowExposed(widgetOf(form_.get())));
        QAccessibleActionInterface* pane = iface(form_->Panel1)->actionInterface();
        QVERIFY(!pane || !pane->actionNames().contains(u"close"_s));
        QAccessibleActionInterface* window = iface(form_.get())->actionInterface();
        QVERIFY(window);
        QVERIFY(window->actionNames().contains(u"close"_s));
        window->doAction(u"close"_s);
        QVERIFY(waitFor([&closes] { return closes == 1; }));
        QVERIFY(waitFor([this] { return !form_->Showing(); }));
        form_->OnClose = nullptr;
    }
};

VCL_WINDOW_TEST_MAIN(AccessibleRolesTest, (void)0)
#include "AccessibleRolesTest.moc"
