#pragma once

#include <QLocale>

/// Qt's own texts in German when the user's language is German: the key names of menu shortcuts
/// ("Strg+O"), the buttons of Qt's dialogs. Installs Qt's German translation on the application;
/// true when it was installed. Main thread, after the application is made.
bool qtUebersetzungLaden(const QLocale& sprache);
