#include "shell/Zeilenabstand.h"

#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

void Zeilenabstand::setze(QQuickTextDocument* dokument, qreal punkte) const
{
    if (!dokument || !dokument->textDocument())
        return;
    QTextBlockFormat format;
    format.setLineHeight(punkte, QTextBlockFormat::LineDistanceHeight);
    const QTextDocument* const text = dokument->textDocument();
    for (QTextBlock absatz = text->begin(); absatz.isValid(); absatz = absatz.next()) {
        // Only where it differs: every change of the text's formats reports a change of its text,
        // which sets the spacing again.
        const QTextBlockFormat jetzt = absatz.blockFormat();
        if (jetzt.lineHeightType() == QTextBlockFormat::LineDistanceHeight && jetzt.lineHeight() == punkte)
            continue;
        QTextCursor(absatz).mergeBlockFormat(format);
    }
}
