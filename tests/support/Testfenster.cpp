// A small application of its own for desktop tests: a window with a text field and a button.
// Its text field's content is printed as one line on stdout whenever it changes, every key the
// window receives as "taste <Qt key>" and its release as "los <Qt key>", so a test in another
// process sees what arrived.
// Usage: velmora-testfenster [--klasse <WM_CLASS>] [--titel <title>] [--fokus feld|knopf]
#include <QApplication>
#include <QCommandLineParser>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

namespace {

QTextStream& aus()
{
    static QTextStream stream(stdout);
    return stream;
}

class Fenster : public QWidget
{
public:
    Fenster()
    {
        auto* layout = new QVBoxLayout(this);
        feld = new QLineEdit(this);
        feld->setObjectName(QStringLiteral("feld"));
        feld->setAccessibleName(QStringLiteral("Textfeld"));
        knopf = new QPushButton(QStringLiteral("Knopf"), this);
        knopf->setObjectName(QStringLiteral("knopf"));
        layout->addWidget(feld);
        layout->addWidget(knopf);
        feld->installEventFilter(this);
        knopf->installEventFilter(this);
        QObject::connect(feld, &QLineEdit::textChanged, feld,
                         [](const QString& text) { aus() << "text " << text << Qt::endl; });
    }
    bool eventFilter(QObject* objekt, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            aus() << "taste " << static_cast<QKeyEvent*>(event)->key() << Qt::endl;
        else if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            aus() << "los " << static_cast<QKeyEvent*>(event)->key() << Qt::endl;
        return QWidget::eventFilter(objekt, event);
    }
    QLineEdit* feld;
    QPushButton* knopf;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption klasse(QStringLiteral("klasse"), QStringLiteral("WM_CLASS"), QStringLiteral("klasse"),
                                    QStringLiteral("velmora-testfenster"));
    const QCommandLineOption titel(QStringLiteral("titel"), QStringLiteral("title"), QStringLiteral("titel"),
                                   QStringLiteral("Testfenster"));
    const QCommandLineOption fokus(QStringLiteral("fokus"), QStringLiteral("feld or knopf"), QStringLiteral("fokus"),
                                   QStringLiteral("feld"));
    parser.addOptions({klasse, titel, fokus});
    parser.process(app);
    // Qt takes WM_CLASS's class from the application name and its instance from RESOURCE_NAME (else
    // from the program's file name), read when it creates the first window.
    QApplication::setApplicationName(parser.value(klasse));
    qputenv("RESOURCE_NAME", parser.value(klasse).toLocal8Bit());

    Fenster fenster;
    fenster.setWindowTitle(parser.value(titel));
    fenster.resize(400, 120);
    fenster.show();
    fenster.activateWindow();
    if (parser.value(fokus) == QStringLiteral("knopf"))
        fenster.knopf->setFocus();
    else
        fenster.feld->setFocus();
    aus() << "bereit " << fenster.winId() << Qt::endl;
    return QApplication::exec();
}
