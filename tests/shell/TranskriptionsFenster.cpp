#include "TranskriptionsFenster.h"

#include "app/Transkriptionsfenster.h"
#include "support/Wav.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QThreadPool>
#include <QtEndian>
#include <QtQuickTest/quicktest.h>

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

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

GehalteneDatei::GehalteneDatei(QString pfad)
    : m_pfad(std::move(pfad))
{
    QFile datei(m_pfad);
    if (!datei.open(QIODevice::WriteOnly))
        ADD_FAILURE() << "no file at " << m_pfad.toStdString();
    // One worker in the pool, and the test's task on it: the conversion waits in the queue.
    QThreadPool* const pool = QThreadPool::globalInstance();
    m_vorher = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    pool->start([tor = m_tor.get_future().share()] { tor.wait(); });
}

GehalteneDatei::~GehalteneDatei()
{
    // An empty file ends the conversion with nothing read, so no worker waits for ever.
    freigeben();
    QFile::remove(m_pfad);
}

bool GehalteneDatei::fuellen(const QByteArray& bytes)
{
    if (m_frei)
        return false;
    QFile datei(m_pfad);
    const bool geschrieben = datei.open(QIODevice::WriteOnly) && datei.write(bytes) == bytes.size() && datei.flush();
    datei.close();
    freigeben();
    return geschrieben;
}

void GehalteneDatei::freigeben()
{
    if (m_frei)
        return;
    m_frei = true;
    m_tor.set_value();
    QThreadPool::globalInstance()->setMaxThreadCount(m_vorher);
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
