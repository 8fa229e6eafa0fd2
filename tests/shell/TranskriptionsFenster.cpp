#include "TranskriptionsFenster.h"

#include "shell/Transkriptionsfenster.h"
#include "support/Wav.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QtEndian>
#include <QtQuickTest/quicktest.h>

#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

/// Opens the pipe for writing once a reader has it open, within 5 s; -1 when none came.
int oeffneSchreibend(const QString& pfad)
{
    QElapsedTimer uhr;
    uhr.start();
    const QByteArray name = QFile::encodeName(pfad);
    for (;;) {
        const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            return fd;
        }
        if (errno != ENXIO || uhr.elapsed() > 5000)
            return -1;
        QTest::qWait(5);
    }
}

} // namespace

Dialogantwort::Dialogantwort(std::function<void(QFileDialog&)> antwort)
    : m_antwort(std::move(antwort))
{
    m_suche.setInterval(20);
    QObject::connect(&m_suche, &QTimer::timeout, [this] {
        const auto fenster = QApplication::topLevelWidgets();
        for (QWidget* w : fenster) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (!dialog || !dialog->isVisible())
                continue;
            m_suche.stop();
            titel = dialog->windowTitle();
            filter = dialog->nameFilters();
            vorschlag = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            ueber = dialog->windowHandle() ? dialog->windowHandle()->transientParent() : nullptr;
            modus = dialog->fileMode();
            ordner = dialog->directory().absolutePath();
            gesehen = true;
            m_antwort(*dialog);
            return;
        }
    });
    m_suche.start();
}

std::function<void(QFileDialog&)> Dialogantwort::waehle(const QString& pfad)
{
    return [pfad](QFileDialog& dialog) {
        // Typed into the name field, as the user does: choosing a file while that field has the
        // focus leaves its text as it was.
        if (auto* feld = dialog.findChild<QLineEdit*>(u"fileNameEdit"_s))
            feld->setText(pfad);
        else
            dialog.selectFile(pfad);
        // The slot is not public on QFileDialog.
        QMetaObject::invokeMethod(&dialog, "accept");
    };
}

Leitung::Leitung(QString pfad)
    : m_pfad(std::move(pfad))
{
    if (::mkfifo(QFile::encodeName(m_pfad).constData(), 0600) != 0)
        ADD_FAILURE() << "no pipe at " << m_pfad.toStdString();
}

Leitung::~Leitung()
{
    // A reader still waiting gets the end of the file, so no worker thread waits for ever.
    if (!m_gefuellt)
        fuellen({});
    QFile::remove(m_pfad);
}

bool Leitung::fuellen(const QByteArray& bytes)
{
    m_gefuellt = true;
    const int fd = oeffneSchreibend(m_pfad);
    if (fd < 0)
        return false;
    qsizetype geschrieben = 0;
    while (geschrieben < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + geschrieben, size_t(bytes.size() - geschrieben));
        if (n <= 0)
            break;
        geschrieben += n;
    }
    ::close(fd);
    return geschrieben == bytes.size();
}

TranskriptionsFensterTest::TranskriptionsFensterTest()
{
    anmelden();
    tr.config = [this] { return m_config; };
    tr.store = &m_store;
    fenster = Transkriptionsfenster::bauen(&tr);
    if (!fenster) {
        ADD_FAILURE() << "the window was not built";
        return;
    }
    fenster->zeigen();
    if (!QTest::qWaitForWindowExposed(fenster.get()))
        ADD_FAILURE() << "the window was not shown";
}

TranskriptionsFensterTest::~TranskriptionsFensterTest()
{
    fenster.reset();
}

QQuickItem* TranskriptionsFensterTest::teil(const QString& name) const
{
    if (!fenster)
        return nullptr;
    if (!QQuickTest::qWaitForPolish(fenster.get()))
        ADD_FAILURE() << "the window was not laid out";
    return Buehne::finde(fenster->contentItem(), name);
}

bool TranskriptionsFensterTest::zeigt(const QString& name) const
{
    const QQuickItem* item = teil(name);
    return item && item->isVisible();
}

QString TranskriptionsFensterTest::text(const QString& name) const
{
    const QQuickItem* item = teil(name);
    if (!item)
        ADD_FAILURE() << "no item " << name.toStdString();
    return item ? item->property("text").toString() : QString();
}

void TranskriptionsFensterTest::klicke(const QString& name)
{
    const QQuickItem* item = teil(name);
    if (!item) {
        ADD_FAILURE() << "no item " << name.toStdString();
        return;
    }
    const QPoint mitte = Buehne::mitte(item);
    QTest::mouseMove(fenster.get(), mitte);
    QTest::mouseClick(fenster.get(), Qt::LeftButton, {}, mitte);
}

QByteArray TranskriptionsFensterTest::tonBytes(double sekunden)
{
    const int rate = 16000;
    std::vector<qint16> samples(size_t(sekunden * rate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = qint16(3000 * std::sin(2 * M_PI * 440 * double(i) / rate));
    QByteArray daten(qsizetype(samples.size() * 2), '\0');
    qToLittleEndian<qint16>(samples.data(), qsizetype(samples.size()), daten.data());
    return wav::datei(1, rate, 1, 16, daten);
}

QString TranskriptionsFensterTest::ton(const QString& name, double sekunden)
{
    const QString pfad = m_dateien.filePath(name);
    TempHome::write(pfad, tonBytes(sekunden));
    return pfad;
}

bool TranskriptionsFensterTest::wartetAuf(const QString& art)
{
    return wartet([&] { return tr.phaseArt() == art; });
}

void TranskriptionsFensterTest::halteDenDienst()
{
    m_peer.antworteImmer(u"/api/transcribe"_s, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    m_peer.antworteImmer(u"/api/llm"_s, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
}

void TranskriptionsFensterTest::ziehe(const QList<QUrl>& urls, bool fallenLassen)
{
    QMimeData daten;
    daten.setUrls(urls);
    const QQuickItem* feld = teil(u"ablagefeld"_s);
    if (!feld) {
        ADD_FAILURE() << "no drop zone";
        return;
    }
    const QPoint ort = Buehne::mitte(feld);
    const Qt::DropActions arten = Qt::CopyAction | Qt::LinkAction;
    QDragEnterEvent hinein(ort, arten, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(fenster.get(), &hinein);
    QDragMoveEvent ueber(ort, arten, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(fenster.get(), &ueber);
    if (!fallenLassen)
        return;
    QDropEvent fallen(QPointF(ort), arten, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(fenster.get(), &fallen);
}

void TranskriptionsFensterTest::wegziehen()
{
    QDragLeaveEvent weg;
    QCoreApplication::sendEvent(fenster.get(), &weg);
}
